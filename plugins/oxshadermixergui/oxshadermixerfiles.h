#pragma once

#include "oxfilefilter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class IOxBrickUser;
class OxBrickFactory;
class OxShaderBrick;
class QWidget;

// The mixer's two kinds of file, both the text of a settings tree in UTF-8:
// a brick file (".wcb") holds one brick with its settings, a setup file a
// whole brick user. Both readers take only classes that the file may name:
// bricks, and the element classes of the mixer's brick-user kinds.
class OxShaderMixerFiles {
    Q_DECLARE_TR_FUNCTIONS(OxShaderMixerFiles)
public:
    // The brick file's settings with the brick class they name. False when
    // the file cannot be read or names no brick class.
    static bool readBrickFile(const QString& path, OxBrickFactory& factory);
    // A new user made for an editor from the setup file, with the file's
    // networks; null when its element refuses them. Throws OxReadError with
    // the message for the user when the file names no class, a class that is
    // not the element of one of `kinds`, or holds no networks.
    static IOxBrickUser* readSetupFile(const QString& path, const QList<IOxBrickUser*>& kinds);

    // The brick file's text: the brick's entry without its key; empty when
    // the brick writes no entry.
    static QString brickFileText(OxShaderBrick* brick);
    // The setup file's text of the user's element.
    static QString setupFileText(IOxBrickUser* user);
    // Replaces the file with `text` in UTF-8 in one step: a failed write
    // leaves the old file and is shown in a critical box over `parent` and
    // written to the warning output. False when it failed.
    static bool writeTextFile(const QString& path, const QString& text, QWidget* parent);
    // The file a brick of this title is proposed under: in `folder`, the
    // title with path separators and ".." taken out, then ".wcb".
    static QString proposedBrickFile(const QString& folder, const QString& title);
    // The Open dialog's filter: one entry per kind, then "All" with every kind's extension.
    static OxFileFilter setupFilter(const QList<IOxBrickUser*>& kinds);
    // Where the setup dialogs start before they remember a folder: the first content folder.
    static QString defaultFolder();
};
