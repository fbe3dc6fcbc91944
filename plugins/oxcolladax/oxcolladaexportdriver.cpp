/*
 * Runs one export from the empty document to the saved file. exportDocument() fills in the asset,
 * has exportScene() write the nodes, saves, and then warns of what was lost. The passes share the
 * tables in `d`: exporting nodes fills them, and the second pass and the skeleton merge look
 * document nodes up there. So the tables are cleared before the first node, and both later steps
 * wait until the node loop has ended.
 */
#include "oxcolladaexportdriver.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcolladaelementtable.h"
#include "oxcolladafollowchain.h"
#include "oxcolladanodeexport.h"
#include "oxcolladapropertylinks.h"
#include "oxcolladatext.h"
#include "oxfileio.h"
#include "oxmaterial.h"
#include "oxmessagebox.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxprogresshold.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCoreApplication>

namespace {

QString exportProgressText()
{
    return QCoreApplication::translate("OxOXACOLLADAExporter", "Exporting COLLADA file...");
}

// Without an application or its interface there is no window to show a box in, and the caller's
// false result is the sole sign of the failure.
void showExporterError(const QString& text)
{
    if (oxApp && oxApp->getInterface())
        OxMessageBox::warning(oxApp->getDialogParent(), QCoreApplication::translate("OxOXACOLLADAExporter", "Exporter Error"),
                              text);
}

} // namespace

bool OxColladaExportDriver::exportDocument(const QString& filename, OxProgressHold& progress)
{
    const QString author = oxApp ? oxApp->getCurrentAuthor() : QString();
    if (!d.document)
        return false;
    if (d.document->NewDocument(OxColladaText::path(filename).constData()) != CIO_OK)
        return false;
    ICioAsset* asset = d.document->GetAsset();
    if (!asset)
        return false;
    // Profile 0 is the application's own form, and extra data goes out just for it.
    d.document->SetWriteExtraData(d.options.profile == 0);
    d.document->SetFaceGroupsInGeometry(d.options.faceGroupsInGeometry);
    const QString tool = QStringLiteral("%1 %2").arg(OxColladaText::toolName(), oxApp ? oxApp->getVersionString() : QString());
    asset->SetUpAxis(1);
    asset->SetAuthoringTool(OxColladaText::name(tool).constData());
    if (!author.isEmpty())
        asset->SetAuthor(OxColladaText::name(author).constData());
    // The unit is given in metres: a length of 180 in the file stands for 1.8 m.
    asset->SetUnit("cm", 0.01f);
    // Nothing is on disk before the save: a cancel leaves the old file as it was.
    if (!exportScene() && !wasCancelled()) {
        showExporterError(QCoreApplication::translate("OxOXACOLLADAExporter", "Unknown error writing scene."));
        return false;
    }
    // A cancel is not an error, so it ends without a message, even when the passes themselves
    // reported success.
    if (wasCancelled())
        return false;
    // Starts as a failure, so the export counts as saved only if the lambda has run and Save()
    // returned CIO_OK.
    unsigned long saved = CIO_E_FAILED;
    progress.runUncancellable([&] { saved = d.document->Save(OxColladaText::path(filename).constData()); });
    if (saved != CIO_OK) {
        // What failed (no space, no folder, no permission) goes to the export's report.
        const QString reason = QString::fromUtf8(d.document->GetLastError());
        OxFileIO::error(reason);
        showExporterError(
            QCoreApplication::translate("OxOXACOLLADAExporter", "The file %1 cannot be saved: %2.").arg(filename, reason));
        return false;
    }
    // Comes after the save, so a failed or cancelled export gives no warning about losses in a
    // file that was not written.
    warnOfLosses(filename);
    return true;
}

bool OxColladaExportDriver::wasCancelled()
{
    return oxApp && oxApp->progressIsCancelled();
}

void OxColladaExportDriver::warnOfLosses(const QString& filename) const
{
    QStringList parts;
    // translate() chooses the plural form and fills %n from the number of names; arg() then puts
    // the joined names in place of %1. An empty list adds no sentence.
    const auto add = [&parts](const char* text, const QStringList& names) {
        if (!names.isEmpty())
            parts << QCoreApplication::translate("OxOXACOLLADAExporter", text, nullptr, names.size())
                         .arg(names.join(QStringLiteral(", ")));
    };
    add("%n morph(s) of props left out, neither exported nor baked by the modifier lists: %1.", d.leftOutMorphs);
    add("%n prop morph controller(s) written with sparse targets that only this program reads: %1.", d.ownFormMorphs);
    // One warning for the whole export.
    if (!parts.isEmpty() && oxApp)
        oxApp->warning(QStringLiteral("%1: %2").arg(filename, parts.join(QLatin1Char(' '))));
}

bool OxColladaExportDriver::exportScene()
{
    if (!oxScene)
        return false;
    const QList<OxNode*> nodes = oxScene->getNodeList();
    CioSmartPtr<ICioScene> scene;
    if (d.document->CreateScene("DefaultScene", scene.Slot()) != CIO_OK || !scene)
        return false;
    CioSmartPtr<ICioNode> root;
    if (scene->CreateNode("RootNode", root.Slot()) != CIO_OK || !root)
        return false;
    if (oxApp)
        oxApp->startProgress(exportProgressText(), oxScene->getNumNodes(), false, false);
    clearTables();

    bool result = true;
    OxColladaNodeExport nodeExport(d);
    // Root nodes start outside of any figure, hence the empty accumulator.
    CioSmartPtr<ICioFigureAccumulator> noFigure;
    for (OxNode* node : nodes) {
        if (node->isRootNode() && !nodeExport.exportNode(node, root, noFigure)) {
            // Leaves the loop but not the method, because finishProgress() below has to match the
            // startProgress() above.
            result = false;
            break;
        }
    }
    // Links can point to a node that comes later in the list, so they are made once the node loop
    // is over. read() turns the merge off for profile 0, and the test below holds to the same
    // rule.
    if (d.options.profile == 0 && !linkSecondPass(nodes))
        result = false;
    if (d.options.mergeSkeletons && d.options.profile != 0)
        mergeFollowingSkeletons();
    if (oxApp)
        oxApp->finishProgress();
    return result;
}

bool OxColladaExportDriver::linkSecondPass(const QList<OxNode*>& nodes)
{
    OxColladaPropertyLinks links(d);
    bool linked = true;
    for (OxNode* node : nodes) {
        // Nodes left out of the document (ignored invisible branches) have nothing to link.
        if (documentNode(node) && !links.linkNodeProperties(node)) {
            // Ends the node loop, yet the materials below are still linked; the failure is
            // reported at the end. A failing material returns at once.
            linked = false;
            break;
        }
    }
    for (int i = 0; i < d.materials.getNum(); ++i) {
        if (!links.linkElementProperties(d.materials[i].material))
            return false;
    }
    return linked;
}

// An entry left from an earlier run would make documentNode() hand out a node of another document,
// so this has to run before the first node is exported.
void OxColladaExportDriver::clearTables()
{
    d.elements.clear();
    d.morphOwners.clear();
    d.skinInstances.clear();
    d.materialSymbols.clear();
    d.morphTargetIds.clear();
    d.morphs.clear();
    // These point into the document of an earlier export.
    d.geometries.setNum(0);
    d.materials.setNum(0);
    d.images.clear();
    d.followCycleReported = false;
    d.collectedFiles.clear();
    d.imageSaveReported = false;
    d.leftOutMorphs.clear();
    d.ownFormMorphs.clear();
}

void OxColladaExportDriver::mergeFollowingSkeletons()
{
    for (OxSkeleton* follower : oxScene->getSkeletonList()) {
        if (!follower->getFollowTarget())
            continue;
        // The merge goes to the end of the chain: if A follows B and B follows C, A goes into C.
        // Merging A into B would depend on the list order, since B's own node is deleted when B is
        // merged.
        OxSkeleton* target =
            OxColladaFollowChain(d).last(follower->getFollowTarget(), [](OxSkeleton* s) { return s->getFollowTarget(); });
        // A chain that comes back to the follower has no other skeleton to merge into.
        if (target == follower)
            continue;
        ICioNode* followerNode = documentNode(follower);
        ICioNode* targetNode = documentNode(target);
        // A follower for which finishFigure() stored no skin instance keeps its node and its
        // children.
        const CioSmartPtr<ICioSkinInstance> instance = d.skinInstances.value(follower);
        if (!instance)
            continue;
        instance->RemoveSkeletonRoot(followerNode);
        instance->AddSkeletonRoot(targetNode);
        instance->UpdateJoints();
        mergeFollowerChildren(targetNode, target, follower);
        // Has to come last: the children worth keeping have been moved out by now, and the bones
        // whose children went into followed bones go away with this node.
        if (followerNode)
            followerNode->Delete();
    }
}

// Say the follower's hip follows the target's hip: the hip's children are merged under the
// target's hip, while a tail bone that follows nothing moves there as it is. The recursion goes
// down just as long as bones follow others.
void OxColladaExportDriver::mergeFollowerChildren(ICioNode* targetNode, OxNode* target, OxNode* follower)
{
    if (!targetNode || !follower)
        return;
    QListIterator<OxNode*> children = follower->nodeChildrenIterator();
    while (children.hasNext()) {
        OxNode* child = children.next();
        // Without a target there is nothing to match bones against, so each child is simply moved.
        auto* bone = target ? qobject_cast<OxBone*>(child) : nullptr;
        if (bone) {
            OxBone* followed = bone->getFollowBone() ? OxColladaFollowChain(d).last(bone->getFollowBone(),
                                                                                    [](OxBone* b) { return b->getFollowBone(); })
                                                     : nullptr;
            if (followed) {
                // The bone's own node stays and leaves with its skeleton's node.
                if (ICioNode* followedNode = documentNode(followed))
                    mergeFollowerChildren(followedNode, followed, child);
                continue;
            }
        }
        if (ICioNode* childNode = documentNode(child))
            childNode->MoveTo(&targetNode);
    }
}

// 65007 ms gives "65 secs 7 msecs": there are no minutes, and the milliseconds are not padded with
// zeros.
QString OxColladaExportDriver::timingText(const QString& filename, qint64 elapsedMs)
{
    const qint64 seconds = elapsedMs / 1000;
    const qint64 milliseconds = elapsedMs - 1000 * seconds;
    return QStringLiteral("Collada file %1 exported in %2 secs %3 msecs").arg(filename).arg(seconds).arg(milliseconds);
}

ICioNode* OxColladaExportDriver::documentNode(OxNode* node) const
{
    return OxColladaElementTable::documentNode(d, node);
}
