#pragma once

#include "oxpresetsavefilter.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class OxMap;
class OxNode;

// The "UV Preset..." preset save filter: saves the UV sets chosen in its
// options frame of the selected prop, or of every bone of the selected
// figure, as one UV-set script (".kyb") per set in a "uvsets" folder of the
// content library, a preset at the chosen path that runs them, and, with the
// "UVFilter" setting "SaveZip", a zip archive of all of them beside the
// preset.
class OxUVSetFilter : public OxPresetSaveFilter {
    Q_OBJECT
public:
    // Results of writeFile besides WriteOk and WriteFailed.
    enum UVSetResult : unsigned { NoUVSetChosen = 96, ArchiveFailed = 101 };

    OxUVSetFilter();

    // The settings group of the filter's options ("SaveZip").
    static QString settingsGroup() { return QStringLiteral("UVFilter"); }

    OxFileIOFrame* getOptionsFrame() override;
    QString getPreIOErrorString() override;
    unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) override;

    // Writes the script that adds the UV sets labelled `label` of the
    // selected item into `folder`; WriteOk (also when an existing file is
    // kept), NoUVSetChosen without folder or selection, else the code of the
    // failed save.
    virtual unsigned writeUVSetScript(const QString& folder, const QString& label);
    // Writes `path` + ".zip" holding the preset and `files`; WriteOk or
    // ArchiveFailed, with no archive left behind.
    virtual unsigned writeZipArchive(const QString& path, const QStringList& files);

    // The UV sets chosen in the latest options frame; a set deleted since is
    // null and left out.
    static QList<QPointer<OxMap>>& chosenUVSets();
    // The UV-set scripts of the latest write, in writing order.
    const QStringList& getWrittenFiles() const { return m_writtenFiles; }

    // The primary selection, a bone replaced by its figure; null without
    // selection or for a bone without figure.
    static OxNode* uvSetNode();
    // Appends to `uvSets` the UV sets of the current geometry of `node`'s
    // object, but "Default UVs", unlabelled ones and those already listed.
    static void collectUVSets(OxNode* node, QList<OxMap*>& uvSets);
    // The UV sets a preset of `node` can save: a figure's from its bones.
    static QList<OxMap*> collectSavableUVSets(OxNode* node);
    // Where the UV-set scripts of a preset at `presetPath` for the item
    // `name` go: below the preset's "content" folder (in any case) when it
    // has one, else below the application's data folder; ends in "/".
    static QString outputFolder(const QString& presetPath, const QString& name);
    // The folder of the item `name`'s UV-set scripts relative to a content
    // folder, as the loader looks them up; ends in "/".
    static QString contentRelativeFolder(const QString& name);

private:
    QStringList m_writtenFiles;
    bool m_saveZip = false;
};
