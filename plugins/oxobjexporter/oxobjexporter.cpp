/*
 * Takes an export from its options to the finished pair of files. write() settles the options,
 * silently or through the dialog, copies them into members that the later steps read, then writes
 * the material library, the maps and the geometry in that order. Both files are written through
 * save writers and replace the old ones only in commitPair(), at the very end. A cancel travels as
 * a thrown Cancelled and other failures as exceptions or writer errors, and all of them meet again
 * at the end of write().
 */
#include "oxobjexporter.h"

#include "oxapp.h"
#include "oxfileiodlg.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjexportframe.h"
#include "oxobjmateriallibrary.h"
#include "oxprogresshold.h"
#include "oxquestions.h"
#include "oxsavefilewriter.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QTextStream>
#include <exception>

OxObjExporter::OxObjExporter() : OxExporter(QStringLiteral("obj")) {}

OxObjExporter::~OxObjExporter() = default;

QString OxObjExporter::getDescription()
{
    return QStringLiteral("Wavefront Object");
}

// These keys also decide what a silent run accepts, since getRunOptions() walks the working set
// built from them and the saved options. A new option needs its default here, and the same
// fallback in takeOptions().
void OxObjExporter::getDefaultOptions(OxFileIOSettings& options)
{
    options.setStringValue(QStringLiteral("Preset"), QStringLiteral("Veltra (1 unit = 8ft)"));
    options.setFloatValue(QStringLiteral("Scale"), float(0.41010501980781555));
    options.setBoolValue(QStringLiteral("SwapYZ"), false);
    options.setBoolValue(QStringLiteral("IgnoreInvisible"), true);
    options.setBoolValue(QStringLiteral("WeldSeams"), false);
    options.setBoolValue(QStringLiteral("WriteO"), false);
    options.setBoolValue(QStringLiteral("WriteG"), true);
    options.setBoolValue(QStringLiteral("GroupNodes"), false);
    options.setBoolValue(QStringLiteral("GroupSurfaces"), false);
    options.setBoolValue(QStringLiteral("GroupSingle"), false);
    options.setBoolValue(QStringLiteral("GroupGeom"), true);
    options.setBoolValue(QStringLiteral("WriteVN"), false);
    options.setBoolValue(QStringLiteral("WriteVT"), true);
    options.setBoolValue(QStringLiteral("WriteUsemtl"), true);
    options.setBoolValue(QStringLiteral("WriteMtllib"), true);
    options.setBoolValue(QStringLiteral("CollectMaps"), false);
    options.setBoolValue(QStringLiteral("ConvertMaps"), false);
    options.setBoolValue(QStringLiteral("RemoveUnusedVerts"), false);
    options.setBoolValue(QStringLiteral("SelectedFigureOnly"), false);
    options.setBoolValue(QStringLiteral("OrderOutput"), false);
    options.setIntValue(QStringLiteral("RunSilent"), 0);
}

// Fills `working` with the options of this run; false means that the dialog was not accepted. A
// silent run layers three sources, each over the one before: defaults, saved options, the caller's
// values. With a saved Scale of 1, a caller that passes 2 gets 2 and one that passes no Scale gets
// 1.
bool OxObjExporter::getRunOptions(OxFileIOSettings& working, const OxFileIOSettings& options)
{
    if (options.getIntValue(QStringLiteral("RunSilent"), 0) != 0) {
        getDefaultOptions(working);
        getSavedOptions(working);
        // The caller's typed values over the defaults; keys only the caller has are not taken.
        for (int i = 0; i < working.getNumValues(); ++i) {
            const QString key = working.getKey(i);
            // The type comes from the working set, not from the caller. Each getter is given the
            // current value as its fallback, so a key the caller left out stays unchanged.
            switch (working.getValueType(i)) {
            case OxSettings::StringValue:
                working.setStringValue(key, options.getStringValue(key, working.getStringValue(key)));
                break;
            case OxSettings::IntValue:
                working.setIntValue(key, options.getIntValue(key, working.getIntValue(key)));
                break;
            case OxSettings::BoolValue:
                working.setBoolValue(key, options.getBoolValue(key, working.getBoolValue(key)));
                break;
            case OxSettings::FloatValue:
                working.setFloatValue(key, options.getFloatValue(key, working.getFloatValue(key)));
                break;
            default:
                break;
            }
        }
        return true;
    }
    auto* frame = new OxOBJExportFrame;
    // A copy, because the frame takes its settings by non-const reference and the caller's options
    // are const.
    OxFileIOSettings shown = options;
    frame->setFrameOptions(shown);
    OxFileIODlg dialog(frame, oxApp ? oxApp->getDialogParent() : nullptr);
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // The caller's keys that no control stands for (a selected figure only) are kept.
    working = shown;
    frame->getFrameOptions(working);
    // Cleared before saving, so the stored options carry 0 here.
    working.setIntValue(QStringLiteral("RunSilent"), 0);
    saveOptions(working);
    // Only a run with the dialog refreshes these records; a silent run goes on with those the
    // exporter already holds.
    frame->getLodSettings(m_lodSettings, true);
    return true;
}

void OxObjExporter::takeOptions(const OxFileIOSettings& options)
{
    m_ignoreInvisible = options.getBoolValue(QStringLiteral("IgnoreInvisible"), true);
    m_weldSeams = options.getBoolValue(QStringLiteral("WeldSeams"), false);
    m_writeObjects = options.getBoolValue(QStringLiteral("WriteO"), false);
    m_writeGroups = options.getBoolValue(QStringLiteral("WriteG"), true);
    m_removeUnusedVertices = options.getBoolValue(QStringLiteral("RemoveUnusedVerts"), false);
    m_selectedFigureOnly = options.getBoolValue(QStringLiteral("SelectedFigureOnly"), false);
    m_orderOutput = options.getBoolValue(QStringLiteral("OrderOutput"), false);
    m_axisConverter.setConversion(options);
    // The first option that is set wins: with both GroupSurfaces and GroupSingle on, the mode is
    // 2. Mode 0 is what remains when none of the three is on, so GroupGeom itself is not read.
    m_groupMode = options.getBoolValue(QStringLiteral("GroupNodes"), false)      ? 1
                  : options.getBoolValue(QStringLiteral("GroupSurfaces"), false) ? 2
                  : options.getBoolValue(QStringLiteral("GroupSingle"), false)   ? 3
                                                                                 : 0;
    m_writeNormals = options.getBoolValue(QStringLiteral("WriteVN"), false);
    m_writeUVs = options.getBoolValue(QStringLiteral("WriteVT"), true);
    m_writeMaterialSwitches = options.getBoolValue(QStringLiteral("WriteUsemtl"), true);
    m_writeMaterialLibrary = options.getBoolValue(QStringLiteral("WriteMtllib"), true);
    m_collectMaps = options.getBoolValue(QStringLiteral("CollectMaps"), false);
    m_convertMaps = options.getBoolValue(QStringLiteral("ConvertMaps"), false);
    // Converting implies collecting, whatever CollectMaps says. This has to follow both reads
    // above.
    if (m_convertMaps)
        m_collectMaps = true;
}

// Null options count as an empty set, which has no RunSilent and so brings up the dialog.
unsigned OxObjExporter::write(const QString& filename, const OxFileIOSettings* options)
{
    OxFileIOSettings working;
    if (!getRunOptions(working, options ? *options : OxFileIOSettings()))
        return WriteCancelled;
    takeOptions(working);
    // Spaces become underscores because the mtllib statement separates file names by spaces: "My
    // Chair.obj" gets "My_Chair.mtl". The OBJ file keeps the name it was given.
    const QString mtlName =
        changeFileExtension(getShortFileName(filename).replace(QLatin1Char(' '), QLatin1Char('_')), QStringLiteral("mtl"));
    // The OBJ file and its library replace the old pair only when both are
    // whole: a full disk, a cancel or a kill leaves the old files as they were.
    OxSaveFileWriter objFile(filename);
    OxSaveFileWriter mtlFile(getFilePath(filename) + QLatin1Char('/') + mtlName);
    // The library is opened only when it is wanted. If the OBJ file has no error of its own, the
    // failure was the library's and its text is reported.
    if (!objFile.open() || (m_writeMaterialLibrary && !mtlFile.open())) {
        error(objFile.getError().isEmpty() ? mtlFile.getError() : objFile.getError());
        return CannotOpen;
    }
    QTextStream out(objFile.device());
    // Needed even when no library is written, because the map counts and the copying below go
    // through it.
    m_materials = std::make_unique<OxObjMaterialLibrary>();
    if (m_writeMaterialLibrary &&
        !m_materials->writeLibrary(*mtlFile.device(), getFilePath(filename), m_collectMaps, m_convertMaps))
        mtlFile.setFailed();
    int geometries = 0;
    // Bones are not counted, since a figure is written as one geometry: a figure with 60 bones and
    // two props make 3 geometries and 3000 steps. Hidden or unselected nodes are counted although
    // writeNodes() may skip them.
    for (const OxNode* node : oxScene ? oxScene->getNodeList() : QList<OxNode*>())
        geometries += !node->inherits("OxBone") && (node->inherits("OxSkeleton") || node->getObject());
    const int steps = geometries * StepsPerNode + (m_collectMaps ? m_materials->getNumMapsToCopy() : 0) +
                      (m_convertMaps ? m_materials->getNumMapsToConvert() : 0);
    QString failure;
    bool cancelled = false;
    const OxProgressHold progress(tr("Writing OBJ file..."), steps, true, false);
    try {
        if (m_collectMaps && m_materials->getNumMapsToCopy() > 0) {
            if (oxApp)
                oxApp->statusLine(QStringLiteral("Copying Maps..."), true);
            m_materials->copyMaps();
        }
        if (m_convertMaps && m_materials->getNumMapsToConvert() > 0) {
            if (oxApp)
                oxApp->statusLine(QStringLiteral("Converting Opacity and Bump Maps..."), true);
            m_materials->convertMaps();
        }
        if (oxApp)
            oxApp->statusLine(QStringLiteral("Saving Geometry..."), true);
        out << "# Exported from Nuvora " << (oxApp ? oxApp->getVersionString() : QString()) << "\n";
        if (m_writeMaterialLibrary)
            out << "mtllib " << mtlName << "\n";
        writeNodes(out);
        // The stream buffers its text, so a full disk may show only once it is flushed. The status
        // is therefore read after this and before the commit.
        out.flush();
        if (out.status() != QTextStream::Ok)
            objFile.setFailed();
        // A Cancel pressed while the last lines went out still keeps the old pair.
        if (progress.isCancelled())
            throw Cancelled{};
        // The library's error is preferred here, as it is the first of the two to be synced and
        // committed.
        if (!commitPair(objFile, mtlFile))
            failure = mtlFile.getError().isEmpty() ? objFile.getError() : mtlFile.getError();
    } catch (const Cancelled&) {
        cancelled = true;
    } catch (const std::exception& problem) {
        failure = tr("Cannot write %1: %2").arg(filename, QString::fromLocal8Bit(problem.what()));
    }
    // Lets go of the device while objFile still exists. After an exception this can still push
    // buffered text out, but into a file that is not committed.
    out.setDevice(nullptr);
    // The library lives for one run only; the writing steps can use m_materials only while write()
    // is active.
    m_materials.reset();
    // A cancelled export commits neither file: the old pair stays.
    if (cancelled)
        return WriteCancelled;
    if (failure.isEmpty())
        return WriteOk;
    error(failure);
    return WriteFailed;
}

bool OxObjExporter::commitPair(OxSaveFileWriter& objFile, OxSaveFileWriter& mtlFile) const
{
    // Neither replaces its old file unless both were written whole. The
    // library goes first: an OBJ file never names a library that is not there.
    // Both are on the disk before either is renamed, so that the renames
    // follow each other at once: two names cannot be replaced in one step,
    // and a kill between them would leave the new library beside the old file.
    if (!objFile.getError().isEmpty() || !mtlFile.getError().isEmpty())
        return false;
    // Without a library mtlFile was never opened, so there is only one file to commit.
    if (!m_writeMaterialLibrary)
        return objFile.commit();
    // Each step runs only if the one before it succeeded, so a library that fails to commit leaves
    // the old OBJ file in place.
    return mtlFile.sync() && objFile.sync() && mtlFile.commit() && objFile.commit();
}

void OxObjExporter::writeNodes(QTextStream& out)
{
    // OBJ indices run through the whole file and do not restart per object: after a geometry of 8
    // vertices the next one begins at vertex 9. The offsets are therefore reset once per file, not
    // once per node.
    m_vertexOffset = 0;
    m_uvOffset = 0;
    m_normalOffset = 0;
    m_orderFileProblems.clear();
    if (!oxScene)
        return;
    QList<OxNode*> nodes = oxScene->getNodeList();
    // With nothing selected this stays null and the whole scene is written, even with the option
    // on.
    OxNode* selected = m_selectedFigureOnly ? oxScene->getPrimarySelection() : nullptr;
    if (selected) {
        // A selected part of a figure stands for the whole figure.
        if (OxSkeleton* figure = selected->getSkeleton())
            selected = figure;
        nodes.clear();
        selected->getNodeChildren(nodes, true);
        // Added after its children, so the selected node is written last.
        nodes.append(selected);
    }
    for (OxNode* node : qAsConst(nodes)) {
        // A bone's geometry goes out with its figure, welded, so writing it here would repeat it.
        if (node->inherits("OxBone"))
            continue;
        // Figures branch off before the visibility test below, which therefore covers other nodes
        // only.
        if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
            writeFigure(out, figure);
            continue;
        }
        if (!node->isVisible() && m_ignoreInvisible)
            continue;
        OxObject* object = node->getObject();
        // Nodes without an object or without cached geometry have nothing to write and are passed
        // over.
        if (object && object->getCachedGeom(*node))
            writeNode(out, node);
    }
    // The export's one warning for every vertex order file it left aside.
    if (!m_orderFileProblems.isEmpty() && oxApp)
        oxApp->warning(m_orderFileProblems.join(QLatin1Char('\n')));
}
