/*
 * Carries one Poser file from its extension to a finished scene. read() clears what an earlier
 * read collected, takes the file's kind from the extension and asks for a target item or hand side
 * where the kind needs one. Only then does it open the file and run startParse(), parseLines() and
 * finishParse(), which share their results through member lists. Recorded parents and subdivisions
 * are applied after that. The scene changes happen under an undo hold that is cancelled on
 * failure, accepted for kinds 4 to 8 and dropped for the rest.
 */
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxfileio.h"
#include "oxinputbox.h"
#include "oxlossreport.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxpz3binmorph.h"
#include "oxpz3deformerchannelitem.h"
#include "oxpz3geomitem.h"
#include "oxpz3grouptree.h"
#include "oxpz3input.h"
#include "oxpz3morphitem.h"
#include "oxpz3nodeitem.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxundostackhold.h"
#include "oxview.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QGuiApplication>

namespace oxpz3importer {

const char* const extensions[] = {"pz3", "pz2", "cr2", "lt2", "cm2", "pp2", "fc2", "hd2", "hr2",
                                  "pzz", "p2z", "crz", "ltz", "cmz", "ppz", "fcz", "hdz", "hrz"};

// Extensions of kinds 0 to 8, plain and compressed.
const char* const kindExtensions[][2] = {{"pz3", "pzz"}, {"cr2", "crz"}, {"pp2", "ppz"}, {"hr2", "hrz"}, {"pz2", "p2z"},
                                         {"lt2", "ltz"}, {"cm2", "cmz"}, {"fc2", "fcz"}, {"hd2", "hdz"}};

// The values are row numbers in kindExtensions, which fileKindOf() returns. Moving a row changes
// them, and also what read() does with its tests for kind 4 and above.
enum FileKind { SceneKind = 0, FigureKind = 1, LightsKind = 5, CamerasKind = 6, HandKind = 8 };

QWidget* dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

} // namespace oxpz3importer

using namespace oxpz3importer;

OxPZ3Importer::OxPZ3Importer() = default;

OxPZ3Importer::~OxPZ3Importer()
{
    closeAllInputs();
}

bool OxPZ3Importer::acceptsFile(const QString& path)
{
    const QString extension = OxFileIO::getFileExtension(path);
    for (const char* known : extensions) {
        if (extension == QLatin1String(known))
            return true;
    }
    return false;
}

QString OxPZ3Importer::getExtension(int index)
{
    if (index < 0 || index >= getExtensionCount())
        return QString();
    return QString::fromLatin1(extensions[index]);
}

// An extension in neither column gives 9, which read() treats as a file applied to existing items
// because it is above 4.
int OxPZ3Importer::fileKindOf(const QString& extension)
{
    for (int kind = 0; kind < int(std::size(kindExtensions)); ++kind) {
        if (extension == QLatin1String(kindExtensions[kind][0]) || extension == QLatin1String(kindExtensions[kind][1]))
            return kind;
    }
    return 9;
}

// Looks at the third character only: "crz" and "p2z" are compressed, "cr2" is not.
bool OxPZ3Importer::isCompressedExtension(const QString& extension)
{
    return extension.size() >= 3 && extension.at(2) == QLatin1Char('z');
}

// The folder that holds the first "runtime" in the path, in any case and without the slash. In
// "C:/Content/Runtime/a.cr2" the word starts at 11, so the first 10 characters, "C:/Content", are
// returned. A path without the word, or with it at position 0 or 1, gives an empty string.
QString OxPZ3Importer::contentFolderOf(const QString& path)
{
    const int at = path.toLower().indexOf(QLatin1String("runtime"));
    return at > 1 ? path.left(at - 1) : QString();
}

unsigned OxPZ3Importer::read(const QString& path, const OxFileIOSettings&)
{
    resetPerRead();
    m_modifiers = int(QGuiApplication::keyboardModifiers());
    m_shortFileName = OxFileIO::getShortFileName(path);
    m_contentFolder = contentFolderOf(path);
    m_lastLocateFolder = OxFileIO::getFilePath(path);
    oxApp->statusLine(tr("Importing %1 ...").arg(m_shortFileName), true);
    // What the file's geometry and the file itself leave out, in one warning.
    const OxLossReport losses(path);

    const QString extension = OxFileIO::getFileExtension(path);
    m_fileKind = fileKindOf(extension);
    if (m_fileKind == FigureKind)
        m_figureLabel = OxFileIO::getBaseFileName(m_shortFileName);
    m_applyToExisting = m_fileKind >= 4;
    if (m_applyToExisting) {
        const int step = oxScene->getTimeStep();
        // The current time as a frame number: time 480 with a step of 160 gives frame 3. A step of
        // zero or less gives 0 and avoids the division.
        m_frameOffset = step > 0 ? oxScene->getTime() / step : 0;
        // Lights and cameras need no target. For the other kinds an empty selection opens the
        // chooser, and declining it ends the read as ReadOk with nothing opened or changed.
        if (m_fileKind != LightsKind && m_fileKind != CamerasKind && !oxScene->getPrimarySelection() && !chooseTargetItem())
            return ReadOk;
    }
    if (m_fileKind == HandKind && !askHandSide())
        return ReadCancelled;

    m_curFile = std::make_unique<OxPz3Input>(path, isCompressedExtension(extension));
    if (!m_curFile->file.open()) {
        m_curFile.reset();
        return CannotOpen;
    }

    // Has to exist before lights and cameras are removed below, so that cancelling it covers the
    // removals.
    OxUndoStackHold hold;
    const bool progress = oxApp->progressIsActive();
    if (progress)
        oxApp->enableProgressCancel(true);
    // A scene file replaces both lights and cameras, while a lights or cameras file replaces only
    // its own kind.
    if (m_fileKind == SceneKind || m_fileKind == LightsKind)
        oxScene->removeAllLights();
    if (m_fileKind == SceneKind || m_fileKind == CamerasKind)
        oxScene->removeAllCameras();

    startParse();
    bool ok = parseLines();
    finishParse();
    // Anything made from the file (a prop line without its block …) counts as read.
    if (ok && !m_sectionFound && m_sceneItems.isEmpty() && m_nodeItems.empty()) {
        OxFileIO::error(tr("%1 is not a Poser file: no figure, prop or scene block found").arg(m_shortFileName));
        hold.cancel();
        if (progress)
            oxApp->enableProgressCancel(false);
        return ReadFailed;
    }
    reportMissingGeometry();

    if (m_applyToExisting)
        askToExtendPlayRange();
    applyRecordedParents();
    convertSubdivisions();
    if (!m_applyToExisting)
        tagSourceFiles(path);

    if (!ok || oxApp->progressIsCancelled()) {
        // Nothing of a failed read stays: its nodes go, removed lights and cameras return.
        hold.cancel();
        ok = false;
    } else if (m_fileKind >= 4 && m_fileKind <= 8) {
        hold.accept(QStringLiteral("\"%1\"").arg(m_shortFileName));
    } else {
        hold.drop();
    }
    if (progress)
        oxApp->enableProgressCancel(false);
    if (OxViewportMgr* viewports = oxApp->getViewportMgr()) {
        if (OxViewport* viewport = viewports->getViewport(0))
            viewport->setView(nullptr);
    }
    if (ok && !m_applyToExisting)
        memorizeNewFigures();
    return ok ? ReadOk : ReadFailed;
}

void OxPZ3Importer::reportMissingGeometry()
{
    const QStringList messages = m_missingGeometry.messages();
    for (const QString& message : messages)
        OxLossReport::add(message + QLatin1Char('.'));
}

// Goes through all figures in the scene, not just the new ones; those that already hold a
// memorized state keep it.
void OxPZ3Importer::memorizeNewFigures()
{
    // What a figure looked like when loaded is what Restore Figure returns to.
    for (OxSkeleton* figure : oxScene->getSkeletonList())
        if (!figure->hasMemorized())
            figure->memorize();
}

void OxPZ3Importer::resetPerRead()
{
    // Everything a read collects starts empty, so that nothing of an earlier
    // read is applied again by this one.
    m_sceneItems.clear();
    m_nodeItems.clear();
    m_sectionFound = false;
    m_lights.clear();
    m_figureVertexCount = 0;
    m_figureBaseName.clear();
    m_figureLabel.clear();
    // 2 means no side chosen. It is also the number of the Cancel button in askHandSide().
    m_handSide = 2;
    m_frameOffset = 0;
    m_cameras.clear();
    m_subdivisions.clear();
    m_searchFolders.clear();
    m_refusedPaths.clear();
    m_textures.clear();
    m_askForMissingFiles = true;
    m_missingGeometry.clear();
}

// Lets the user pick a node by label and makes it the primary selection. False means the dialog
// was cancelled or the label was not found.
bool OxPZ3Importer::chooseTargetItem()
{
    QStringList labels;
    const QList<OxNode*>& nodes = oxScene->getNodeList();
    for (OxNode* node : nodes)
        labels << node->getLabel();
    bool chosen = false;
    const QString label =
        OxInputBox::getItem(dialogParent(), tr("Select an item from the scene"), tr("Item:"), labels, 0, false, &chosen);
    // The labels were added in node list order, so an index into one list is valid for the other.
    const int index = labels.indexOf(label);
    if (!chosen || index < 0)
        return false;
    oxScene->setPrimarySelection(nodes.at(index));
    return true;
}

// Stores 0 for right or 1 for left. Any other answer leaves the 2 that resetPerRead() set, and
// that makes the result false.
bool OxPZ3Importer::askHandSide()
{
    const int answer =
        OxMessageBox::askChoice(QMessageBox::Information, dialogParent(), tr("Apply Hand Pose"),
                                tr("Which Hand would you like to pose?"), {tr("Right"), tr("Left"), tr("&Cancel")}, 0, 2);
    if (answer == 0 || answer == 1)
        m_handSide = answer;
    return m_handSide != 2;
}

// Asks only if the last key lies past the play range. With a step of 160 and a play end of 4800,
// which is frame 30, a last key at frame 45 asks, and Yes moves the end to 7200.
void OxPZ3Importer::askToExtendPlayRange()
{
    const int step = oxScene->getTimeStep();
    OxTimeRange play = oxScene->getPlayRange();
    if (step <= 0 || m_lastKeyFrame <= play.end / step)
        return;
    const OxMessageBox::Button answer =
        OxMessageBox::question(dialogParent(), tr("Add Frames to Play Range?"),
                               tr("Do you want to add frames to the current animation in order to import the entire pose?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    const OxTime end = step * m_lastKeyFrame;
    OxTimeRange anim = oxScene->getAnimRange();
    // The animation range only grows, and is set first, so the new play range ends inside it.
    if (anim.end < end) {
        anim.end = end;
        oxScene->setAnimRange(anim);
    }
    play.end = end;
    oxScene->setPlayRange(play);
}

// Runs after the whole file is parsed, so a record may name a parent that was read after its
// child. Each node leaves its old parent before it joins the new one, and a record naming the node
// as its own parent is passed over.
void OxPZ3Importer::applyRecordedParents()
{
    for (const std::unique_ptr<OxPz3NodeItem>& record : m_nodeItems) {
        if (!record->parent || record->parent == record->node)
            continue;
        if (OxNode* oldParent = record->node->getNodeParent())
            oldParent->removeNodeChild(record->node, false);
        record->parent->addNodeChild(record->node, false);
    }
}

void OxPZ3Importer::tagSourceFiles(const QString& path)
{
    static const QString dataName = QStringLiteral("SourceFileData");
    for (const OxPz3SceneItem& item : qAsConst(m_sceneItems)) {
        // A node that already has a source entry keeps it.
        if (!qobject_cast<OxSourceFileData*>(item.node->findDataItem(dataName)))
            item.node->addDataItem(new OxSourceFileData(path));
    }
}
