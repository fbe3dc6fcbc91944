/*
 * Turns a loaded document into scene nodes in two stages: the passes first make the nodes, and the
 * scene takes them only at the very end. Each document scene gives its skinned nodes first and its
 * node trees second, and links are resolved once all scenes are through. The made roots wait in
 * two lists of guarded pointers, so a refusal or a cancel can still discard the created nodes. The
 * passes share the import data d, whose counters and name lists feed the closing loss warning, so
 * d may be cleared only after that warning.
 */
#include "oxcolladareaddriver.h"

#include "oxapp.h"
#include "oxcolladafigureimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladaimporter.h"
#include "oxcolladalinkimport.h"
#include "oxcolladanodeimport.h"
#include "oxcolladatext.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxlossreport.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxprogresshold.h"
#include "oxreaderror.h"
#include "oxscene.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

unsigned OxColladaReadDriver::importDocument(const QString& path)
{
    // The count sizes the progress range at two steps per node, so 40 nodes give 80 steps, and it
    // is handed to the link pass as well.
    const int nodes = countNodes(d.document);
    OxProgressHold progress(QCoreApplication::translate("OxCOLLADAImporter", "Importing Collada data..."), 2 * nodes, true, true);
    d.progress = &progress;
    const int scenes = d.document->GetSceneCount();
    if (scenes == 0)
        return refuse(
            QCoreApplication::translate("OxCOLLADAImporter", "%1 holds no visual scene: there is nothing to import.").arg(path));
    // Both handlers only note a text here, so the refusal happens once, after the try block has
    // been left.
    QString failure;
    try {
        for (int i = 0; i < scenes; ++i)
            importScene(d.document->GetScene(i));
        // Runs after the loop, when the passes have been over every scene, so a link does not
        // depend on the order of the scenes.
        OxColladaLinkImport(d).resolveLinks(nodes);
    } catch (const OxReadError& error) {
        failure = error.reason();
    } catch (const std::bad_alloc&) {
        failure = QCoreApplication::translate("OxCOLLADAImporter", "The document is too large to import.");
    }
    if (!failure.isEmpty())
        return refuse(failure);
    // Nothing is in the scene yet: a cancelled import leaves it as it was.
    if (progress.isCancelled()) {
        // A cancel drops the nodes as a refusal does, but it reports no error and has its own
        // return code.
        d.discardCreatedNodes();
        return OxImporter::ReadCancelled;
    }
    // A document can have scenes and still give no node, for example when they are empty. That
    // counts as a failure, and the reason names the meshes that found no place.
    if (!madeAnyNode()) {
        QString reason =
            QCoreApplication::translate("OxCOLLADAImporter", "Nothing could be made of the visual scene of %1.").arg(path);
        if (!d.unplacedMeshes.isEmpty())
            reason += QLatin1Char(' ') + QCoreApplication::translate("OxCOLLADAImporter", "Meshes that could not be placed: %1.")
                                             .arg(d.unplacedMeshes.join(QStringLiteral(", ")));
        return refuse(reason);
    }
    // The order of these three calls matters: the warning reads counters and lists of d, which
    // must not have been cleared yet.
    addImportedNodes();
    warnOfLeftOut(path);
    d.clear();
    return 0;
}

// The shared way out for failed imports; it returns the code so that callers can write the refusal
// as their return statement.
unsigned OxColladaReadDriver::refuse(const QString& reason)
{
    OxFileIO::error(reason);
    d.discardCreatedNodes();
    return OxCOLLADAImporter::ImportFailed;
}

bool OxColladaReadDriver::madeAnyNode() const
{
    // A QPointer turns null when its node is deleted, so the length of a list does not prove that
    // a node is left. One live node in either list is enough.
    const auto made = [](const QList<QPointer<OxNode>>& nodes) {
        return std::any_of(nodes.begin(), nodes.end(), [](const QPointer<OxNode>& node) { return !node.isNull(); });
    };
    return made(m_roots) || made(m_figureRoots);
}

int OxColladaReadDriver::countNodeInstances() const
{
    int count = 0;
    for (int i = 0; i < d.document->GetSceneCount(); ++i)
        visitNodes(rootsOf(d.document->GetScene(i)), [&count](ICioNode* node) { count += node->GetNodeInstance() ? 1 : 0; });
    return count;
}

bool OxColladaReadDriver::writtenHere() const
{
    ICioAsset* asset = d.document->GetAsset();
    const QString tool = asset ? OxColladaText::fromName(asset->GetAuthoringTool()) : QString();
    // The space after the name keeps a longer name with the same beginning from matching: for a
    // tool called Abc, "Abc 2" matches, while "Abcd 2" and a bare "Abc" do not. Without an asset
    // the text is empty and the answer is false.
    return tool.startsWith(OxColladaText::toolName() + QLatin1Char(' '));
}

void OxColladaReadDriver::warnOfLeftOut(const QString& path) const
{
    // The document counts in unsigned long, the translation takes an int. A count of 3000000000
    // becomes 2147483647 instead of turning negative.
    const auto clamped = [](unsigned long count) { return int(qMin<unsigned long>(count, INT_MAX)); };
    // Passing the count to translate fills in %n and lets the translation choose the plural form.
    const auto tr = [](const char* text, int count) {
        return QCoreApplication::translate("OxCOLLADAImporter", text, nullptr, count);
    };
    QStringList parts;
    // Zero counts add no line, so the calls below need no test of their own.
    const auto add = [&parts, &tr](const char* text, int count) {
        if (count > 0)
            parts << tr(text, count);
    };
    add("%n face(s) left out whose counts disagree with the index data.", clamped(d.document->GetLeftOutFaceCount()));
    add("%n face(s) with corners beyond the vertex or UV lists left out.", d.refusedFaces);
    if (writtenHere())
        add("%n skinned mesh(es) of a Standard-profile export arrived as plain skinned mesh(es): export in the OXA profile to "
            "bring a figure back posable.",
            d.foreignSkins);
    else
        add("%n skinned mesh(es) whose rig this program did not write arrived as plain node(s).", d.foreignSkins);
    // Keys of this program's files are read from their property extras.
    if (d.importedProperties.empty())
        add("%n animation channel(s) not read: only keys in this program's property extras are.",
            clamped(d.document->GetAnimationChannelCount()));
    add("%n <instance_node> reference(s) not followed.", countNodeInstances());
    if (!d.missingTextures.isEmpty())
        parts << tr("%n texture file(s) not found: %1.", d.missingTextures.size())
                     .arg(d.missingTextures.join(QStringLiteral(", ")));
    // A weight counts as unread when its channel now holds another value than the one noted from
    // the file: noted 0.5 against a channel at 0 counts, 0.5 against 0.5 does not. Entries without
    // a node or a value channel are passed over.
    const int unreadWeights = int(std::count_if(d.fileMorphWeights.begin(), d.fileMorphWeights.end(), [](const auto& noted) {
        return noted.first && noted.first->getValueChannel() && noted.first->getValueChannel()->getValue() != noted.second;
    }));
    add("%n morph weight(s) of the file not read.", unreadWeights);
    add("%n ambient light(s) left out: the scene has no ambient colour.", d.ambientLights);
    add("%n light(s) with a quadratic attenuation this program does not keep.", d.unkeptAttenuations);
    add("%n spot light(s) whose fall-off exponent gives way to the one their cone gives.", d.unkeptSpotExponents);
    add("%n mesh(es) with vertex colours left out.", d.vertexColourMeshes);
    if (!d.unplacedMeshes.isEmpty())
        parts << tr("%n mesh(es) could not be placed: %1.", d.unplacedMeshes.size())
                     .arg(d.unplacedMeshes.join(QStringLiteral(", ")));
    // One warning for the whole file.
    const OxLossReport report(path);
    for (const QString& part : qAsConst(parts))
        OxLossReport::add(part);
}

void OxColladaReadDriver::importScene(ICioScene* scene)
{
    if (!scene)
        return;
    // This importer fills m_figureRoots itself, whereas the tree roots are appended to m_roots
    // below.
    OxColladaFigureImport figures(d, m_figureRoots);
    for (ICioNode* skinned : skinnedNodes(scene))
        figures.importSkinnedNode(skinned->GetSkinInstance(), skinned);
    OxColladaNodeImport nodeImport(d);
    // A wrapper is replaced by its children, so a wrapper around three nodes gives three trees,
    // and any other root is a tree by itself.
    for (ICioNode* root : rootsOf(scene)) {
        // The wrapper the export puts around the scene's roots is no node of the scene.
        const std::vector<ICioNode*> trees = isExportWrapper(root) ? childrenOf(root) : std::vector<ICioNode*>{root};
        for (ICioNode* tree : trees) {
            // A tree that gives no node leaves no entry in the list.
            if (OxNode* made = nodeImport.importNodeTree(tree))
                m_roots.append(made);
        }
    }
}

bool OxColladaReadDriver::isExportWrapper(ICioNode* node)
{
    // The id alone is not enough: a "RootNode" with a transform, a property or an instance carries
    // data that would be lost if it were skipped, so it is imported as an ordinary node. qstrcmp
    // accepts a null id and finds it different.
    return node && qstrcmp(node->GetId(), "RootNode") == 0 && node->GetTransformCount() == 0 && node->GetPropertyCount() == 0 &&
           !node->GetGeometryInstance() && !node->GetSkinInstance() && !node->GetMorphInstance() && !node->GetLightInstance() &&
           !node->GetCameraInstance() && !node->GetNodeInstance() && !node->GetPoserRig() && !node->IsDeformer() &&
           !node->IsDeformerBase() && !node->IsDeformerZone();
}

std::vector<ICioNode*> OxColladaReadDriver::childrenOf(ICioNode* node)
{
    std::vector<ICioNode*> children;
    for (int i = 0; i < node->GetChildCount(); ++i)
        children.push_back(node->GetChild(i));
    return children;
}

void OxColladaReadDriver::addImportedNodes()
{
    // The tree roots go in first, so that the parent test on the figure roots below is made with
    // the imported trees in place.
    for (OxNode* root : qAsConst(m_roots)) {
        if (oxScene && root)
            oxScene->addNode(root);
    }
    // What the figures made and no imported parent took stands on its own.
    for (OxNode* root : qAsConst(m_figureRoots)) {
        // A figure root with a parent comes into the scene with that parent's tree, and adding it
        // here too would enter it twice.
        if (oxScene && root && !root->getNodeParent())
            oxScene->addNode(root);
    }
}

std::vector<CioSmartPtr<ICioNode>> OxColladaReadDriver::skinnedNodes(ICioScene* scene)
{
    std::vector<CioSmartPtr<ICioNode>> skinned;
    // An instance without a skin is left out, so importScene can pass on the skin instance without
    // testing it. The nodes are collected before any of them is imported, which keeps the import
    // out of the running traversal.
    visitNodes(rootsOf(scene), [&skinned](ICioNode* node) {
        ICioSkinInstance* instance = node->GetSkinInstance();
        if (instance && instance->GetSkin())
            skinned.emplace_back(node);
    });
    return skinned;
}

double OxColladaReadDriver::unitScale(ICioAsset* asset)
{
    // Metres per unit times 100 gives centimetres: 0.01 gives 1, 0.0254 gives 2.54 and 1 gives
    // 100. Zero, negative, infinite and NaN units all end at 1.
    const double metres = asset ? double(asset->GetUnitInMeters()) : 0.0;
    // A unit of no length (or none readable) would collapse every length.
    return std::isfinite(metres) && metres > 0.0 ? metres * 100.0 : 1.0;
}

int OxColladaReadDriver::countNodes(ICioDocument* document)
{
    int count = 0;
    // A null document counts as one without scenes and gives 0.
    const int scenes = document ? document->GetSceneCount() : 0;
    for (int i = 0; i < scenes; ++i)
        visitNodes(rootsOf(document->GetScene(i)), [&count](ICioNode*) { ++count; });
    return count;
}

std::vector<ICioNode*> OxColladaReadDriver::rootsOf(ICioScene* scene)
{
    std::vector<ICioNode*> roots;
    // A null scene gives an empty list, so callers can pass the result of GetScene on unchecked.
    for (int root = 0; scene && root < scene->GetRootNodeCount(); ++root)
        roots.push_back(scene->GetRootNode(root));
    return roots;
}

void OxColladaReadDriver::visitNodes(const std::vector<ICioNode*>& roots, const std::function<void(ICioNode*)>& visit)
{
    // The stack is taken from the back, so roots and children are pushed in reverse. With roots A
    // and B, where A has the children C and D, the visits run A, C, D, B.
    std::vector<ICioNode*> pending(roots.rbegin(), roots.rend());
    // Depth first in child order, without recursion: documents may nest deeply.
    while (!pending.empty()) {
        ICioNode* node = pending.back();
        pending.pop_back();
        // Null nodes are dropped here, so the visit functions need no null test.
        if (!node)
            continue;
        visit(node);
        // The children are read only after the visit has returned, so the walk follows the child
        // list as the visit left it.
        for (int i = node->GetChildCount() - 1; i >= 0; --i)
            pending.push_back(node->GetChild(i));
    }
}

// The milliseconds are the remainder without padding: 12345 gives "12 secs 345 msecs" and 5007
// gives "5 secs 7 msecs".
QString OxColladaReadDriver::timingText(const QString& filename, qint64 elapsedMs)
{
    return QStringLiteral("Collada file %1 loaded in %2 secs %3 msecs").arg(filename).arg(elapsedMs / 1000).arg(elapsedMs % 1000);
}
