#pragma once

#include "oxbase.h"
#include "oxcore_export.h"

#include <QString>
#include <QStringList>

class OxFileIOFrame;
class OxFileIOSettings;

// Base of importers and exporters: their options (defaults, the saved ones,
// the options frame), problem reports, and file-name helpers.
//
// The file-name helpers work on the text only (no file is touched) and accept both
// '/' and '\' as folder separators, so paths written on any system split the same
// way. An extension is what follows the last '.' of the file name, unless that '.'
// starts the name (".profile" has none).
class OXCORE_EXPORT OxFileIO : public OxBase {
    Q_OBJECT
public:
    explicit OxFileIO(QObject* parent = nullptr);
    ~OxFileIO() override;

    // A new options frame (the caller owns it), or null for none.
    virtual OxFileIOFrame* getOptionsFrame();
    // Writes every option key with its default value.
    Q_INVOKABLE virtual void getDefaultOptions(OxFileIOSettings& options);
    // The options for the next read or write: the defaults, overlaid with the
    // options saved by the last confirmed options dialog; with `useInterface`
    // (and a main window and an options frame) the user confirms them in the
    // dialog first. False when the user cancels.
    virtual bool getOptions(OxFileIOSettings& options, bool useInterface);
    // Overlays `options` with the saved options of this class.
    void getSavedOptions(OxFileIOSettings& options) const;
    void saveOptions(const OxFileIOSettings& options) const;

    // Reports a problem of the file being read or written: logged, shown on the
    // status line (on standard error without a main window) and kept until
    // takeReports().
    static void error(const QString& text);
    // Reports a problem that the reader has already shown the user in a box of
    // its own: kept as error() keeps it, logged, but shown in no other box.
    static void errorShown(const QString& text);
    // Reports a note about the file: logged and shown on the status line.
    static void info(const QString& text);
    // The errors reported since the last call, oldest first; `shown` (may be
    // null) learns whether the user has seen one of them in a box already.
    static QStringList takeReports(bool* shown = nullptr);

    // "C:\models\ball.OBJ" -> "OBJ" (case kept, no dot); "" when there is none.
    static QString getFileExtension(const QString& path);
    // The file name with its extension, without the folder.
    static QString getShortFileName(const QString& path);
    // The folder without a trailing separator ("" when there is none), except that a
    // root keeps it: "/a.obj" -> "/", "C:\a.obj" -> "C:\".
    static QString getFilePath(const QString& path);
    // The file name without the folder and without the extension (and its dot).
    static QString getBaseFileName(const QString& path);
    // Copies the file `source` to `destination`, replacing an existing one
    // unless `failIfExists`; the destination is whole or untouched. False on failure.
    static bool copyFile(const QString& source, const QString& destination, bool failIfExists);
    // Whether the folder `path` exists; with `create` a missing folder is made
    // first (with its missing parents), and the answer tells whether that worked.
    static bool pathExists(const QString& path, bool create);
    // Replaces (or adds) the extension; `extension` is given without the dot, and an
    // empty one removes the extension.
    static QString changeFileExtension(const QString& path, const QString& extension);
    // Whether the ".." parts of a relative path ('/' or '\' between its
    // parts) lead above the folder it starts in: "../x", "a/../../x".
    static bool leadsOutOfFolder(const QString& path);
    // `part` made safe as one part of a file path: "/", "\", ".." and control
    // characters become "_".
    static QString sanitizedPathPart(const QString& part);

private:
    static int fileNameStart(const QString& path);
    // Index of the dot that starts the extension, or -1.
    static int extensionDot(const QString& path);
};
