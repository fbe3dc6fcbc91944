/*
 * Saves the chosen UV sets of the selected item as a preset: one script per set, a loader script
 * that lists them by relative path, and, if the setting asks for it, a zip of them all. The
 * options frame and writeFile share the choice through chosenUVSets(). writeFile drives the work:
 * it saves the set scripts first, then the loader, then the archive, and stops at the first
 * failure. The item is not stored but looked up from the primary selection at each step.
 */
#include "oxuvsetfilter.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfileio.h"
#include "oxgeometry.h"
#include "oxmap.h"
#include "oxmessagebox.h"
#include "oxobject.h"
#include "oxq3messagebox.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxuvsetfilterframe.h"
#include "oxuvsetscriptwriter.h"
#include "oxzipwriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file a UV-set script of `label` is saved as in `folder`.
QString uvSetScriptFile(const QString& folder, const QString& label)
{
    const QString separator = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return folder + separator + OxFileIO::sanitizedPathPart(label) + QLatin1String(".kyb");
}

} // namespace

OxUVSetFilter::OxUVSetFilter() : OxPresetSaveFilter(tr("UV Preset...")) {}

QList<QPointer<OxMap>>& OxUVSetFilter::chosenUVSets()
{
    // QPointer turns null when its map is deleted, so a choice that outlives its map is passed
    // over in writeFile.
    static QList<QPointer<OxMap>> chosen;
    return chosen;
}

OxNode* OxUVSetFilter::uvSetNode()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    // A selected bone stands for its whole figure, so sets are collected from, and folders named
    // after, the figure.
    return qobject_cast<OxBone*>(node) ? node->getSkeleton() : node;
}

void OxUVSetFilter::collectUVSets(OxNode* node, QList<OxMap*>& uvSets)
{
    // Each link of this chain may be null; a node without geometry simply adds nothing.
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    OxGeometry* geometry = shape ? shape->getGeometry() : nullptr;
    if (!geometry)
        return;
    for (int i = 0; i < geometry->getNumUVSets(); ++i) {
        OxMap* map = geometry->getUVSet(i);
        // An unlabelled set (the mapping a geometry is read with) cannot be
        // saved: its script file is named after the label and the preset
        // finds the set again by it.
        const QString label = map->getLabel();
        if (!label.isEmpty() && label != QLatin1String("Default UVs") && !uvSets.contains(map))
            uvSets.append(map);
    }
}

QList<OxMap*> OxUVSetFilter::collectSavableUVSets(OxNode* node)
{
    QList<OxMap*> uvSets;
    // For a figure the sets come from its bones, not from the figure node. The shared list keeps a
    // map found on several bones to one entry.
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (OxBone* bone : qAsConst(bones))
            collectUVSets(bone, uvSets);
    } else {
        collectUVSets(node, uvSets);
    }
    return uvSets;
}

QString OxUVSetFilter::outputFolder(const QString& presetPath, const QString& name)
{
    // The search ignores case, but the folder is written as "content". For
    // "D:/Lib/Content/Presets/a.kyb" the index is 7, so "D:/Lib/" is kept and the result starts
    // with "D:/Lib/content/". cleanPath merges the doubled slash and drops the final one, which is
    // why a slash is added again.
    const int content = presetPath.toLower().indexOf(QLatin1String("content"));
    if (content >= 0)
        return QDir::cleanPath(presetPath.left(content) + QLatin1String("/content/") + contentRelativeFolder(name)) +
               QLatin1Char('/');
    return QDir::cleanPath(oxApp->getDataFolderPath() + QLatin1Char('/') + OxFileIO::sanitizedPathPart(name) +
                           QLatin1String("/uvsets")) +
           QLatin1Char('/');
}

QString OxUVSetFilter::contentRelativeFolder(const QString& name)
{
    // Used both for the output folder and for the loader's paths, so below a content folder the
    // two agree. A change here has to suit both.
    return oxApp->getDataFolderName() + OxFileIO::sanitizedPathPart(name) + QLatin1String("/uvsets/");
}

OxFileIOFrame* OxUVSetFilter::getOptionsFrame()
{
    return new OxUVSetFilterFrame(this);
}

QString OxUVSetFilter::getPreIOErrorString()
{
    // An empty text means that saving may go on.
    OxNode* node = uvSetNode();
    if (!node)
        return tr("Please select an item in the scene and UV set on the item");
    if (collectSavableUVSets(node).isEmpty())
        return tr("No UV sets to be saved. Please select an item with multiple uv sets to save a UV Preset.");
    return QString();
}

unsigned OxUVSetFilter::writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings&)
{
    // Labels are copied out before anything is written, so the later steps don't depend on the
    // maps still existing.
    QStringList labels;
    for (const QPointer<OxMap>& map : qAsConst(chosenUVSets()))
        if (map)
            labels << map->getLabel();
    if (labels.isEmpty()) {
        OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, QStringLiteral("Nuvora"),
                              QStringLiteral("Please select a UV set(s) to save."));
        return NoUVSetChosen;
    }
    m_saveZip = OxAppSettings(settingsGroup()).getBoolValue(QStringLiteral("SaveZip"), true);
    // The list gathers the files of one run for the archive; without this, files of an earlier
    // save would be packed too.
    m_writtenFiles.clear();
    OxNode* node = uvSetNode();
    if (!node)
        return NoUVSetChosen;
    const QString folder = outputFolder(path, node->getName());
    // A result other than zero ends the save, which relies on WriteOk being zero. Scripts already
    // saved stay on disk.
    for (const QString& label : qAsConst(labels))
        if (const unsigned result = writeUVSetScript(folder, label))
            return result;

    // Looked up again because writing the scripts may have put a question to the user. With no
    // item left the save fails before the loader is written.
    node = uvSetNode();
    if (!node)
        return WriteFailed;
    QStringList relativePaths;
    const QString itemFolder = contentRelativeFolder(node->getName());
    for (const QString& label : qAsConst(labels))
        relativePaths << itemFolder + OxFileIO::sanitizedPathPart(label) + QLatin1String(".kyb");
    OxScript script;
    OxUVSetScriptWriter(script).writeLoaderScript(relativePaths);
    unsigned result = script.saveToFile(path, scriptFileMode, QStringLiteral("UV Preset"));
    if (result == WriteOk && m_saveZip)
        result = writeZipArchive(path, m_writtenFiles);
    return result;
}

unsigned OxUVSetFilter::writeUVSetScript(const QString& folder, const QString& label)
{
    OxNode* node = uvSetNode();
    if (folder.isEmpty() || !node)
        return NoUVSetChosen;
    OxScript script;
    // A false result from the writer writes no file and adds none to the archive list, but still
    // counts as WriteOk, so the remaining sets are handled.
    if (!OxUVSetScriptWriter(script).writeUVSetScript(node, label))
        return WriteOk;
    const QString file = uvSetScriptFile(folder, label);
    // The question is asked only if the file exists. On "Use Existing" nothing is written, yet the
    // file is still listed below and so goes into the archive.
    const bool keepExisting =
        QFileInfo::exists(file) &&
        !OxQ3MessageBox::query(QStringLiteral("UV file already exists"),
                               QStringLiteral("A UV set with the named \"%1\" already exists. Do you wish to replace it or "
                                              "use the existing set?")
                                   .arg(label),
                               QStringLiteral("Replace"), QStringLiteral("Use Existing"),
                               oxApp ? oxApp->getDialogParent() : nullptr);
    if (!keepExisting) {
        // Creates missing parent folders too, and does no harm when the folder is already there.
        QDir().mkpath(folder);
        if (const unsigned result = script.saveToFile(file, PlainScript, QStringLiteral("Oxa Script")))
            return result;
    }
    m_writtenFiles << file;
    return WriteOk;
}

unsigned OxUVSetFilter::writeZipArchive(const QString& path, const QStringList& files)
{
    // The suffix is added to the full name, so "Item.kyb" gives "Item.kyb.zip". The loader goes in
    // first, under its bare file name.
    OxZipWriter archive(path + QLatin1String(".zip"));
    if (!archive.isOpen() || !archive.addFileToZip(path, OxFileIO::getShortFileName(path)))
        return ArchiveFailed;
    for (const QString& file : files) {
        // UV-set scripts keep their folders from the content folder on.
        const int content = file.indexOf(QLatin1String("content"));
        // "D:/Lib/content/data/Item/uvsets/A.kyb" is stored as "content/data/Item/uvsets/A.kyb".
        // This search is case-sensitive and relies on outputFolder writing that folder in lower
        // case. A file outside such a folder keeps only its name.
        if (!archive.addFileToZip(file, content >= 0 ? file.mid(content) : OxFileIO::getShortFileName(file)))
            return ArchiveFailed;
    }
    return archive.commit() ? unsigned(WriteOk) : unsigned(ArchiveFailed);
}
