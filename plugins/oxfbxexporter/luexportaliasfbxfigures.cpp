// The figures of LuExportAliasFbx: one mesh node per figure with its bones'
// geometries assembled and welded in the figure's rest space, its morph
// shapes, and, with rigging on, a tree of bone nodes, skin clusters from the
// joint weights and the rest and bind poses.
#include "luexportaliasfbx.h"

#include "luexportoptions.h"
#include "lufiguremesh.h"
#include "lufigurespace.h"

#include "kfbxcluster.h"
#include "kfbxgeometry.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxscene.h"
#include "kfbxshape.h"
#include "kfbxskeleton.h"
#include "kfbxskin.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"

#include <cmath>

namespace {

// Maps a vector into the axes of the LightWave layout: x takes -z, y takes -x and z takes y, so
// (1, 2, 3) becomes (-3, -1, 2). convertNodeMesh writes the same mapping out by hand for its
// vertices and its rotation pivot, so the two have to change together.
KFbxVector4 turned(const OxVec3& v)
{
    return KFbxVector4(-v.z, -v.x, v.y);
}

// Null comes back for a null node, for a node without an attribute and for an attribute that is no
// geometry, such as a bone's skeleton, so callers need only one test.
KFbxGeometry* geometryOf(KFbxNode* node)
{
    return node ? dynamic_cast<KFbxGeometry*>(node->getNodeAttribute()) : nullptr;
}

// The export's progress counts whole nodes: a figure's phases only show their names.
void showPhase(const QString& text)
{
    if (oxApp)
        oxApp->statusLine(text, true);
}

// The first bone with a child node: where the bone tree starts.
OxBone* startBone(const OxSkeleton* figure)
{
    // The order of getAllBones decides which bone wins. If no bone has a child the result is null,
    // which convertBone and attachSkinClusters both take as nothing to do.
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        if (bone->getNumNodeChildren() > 0)
            return bone;
    return nullptr;
}

// Tells a figure's own bones from those of another figure parented below it, whose getSkeleton
// differs. A null skeleton gives false, but the node itself must not be null.
bool isBoneOf(const OxNode* node, const OxSkeleton* skeleton)
{
    return node->isA(QStringLiteral("OxBone")) && skeleton && node->getSkeleton() == skeleton;
}

} // namespace

// Returns 1 on every path, also for a null figure or a shape that gives no mesh; in those cases
// rootNode gets no child. The phases depend on their order: geometry, morph shapes, bone nodes,
// clusters, bind pose, each reading what the one before has left.
int LuExportAliasFbx::convertFigure(OxSkeleton* figure)
{
    if (!figure)
        return 1;
    LuFigureMesh figureMesh;
    figureMesh.setBakeMorphs(options->bakeMorphs());
    figureMesh.setExportMorphs(options->exportMorphs());
    figureMesh.setFigure(figure);
    figureMesh.buildShape();
    figureMesh.setSkipInvisible(options->getSkipInvisibleGeom());
    // Both stay at -1 unless getNodeExportChoices finds a differing export setting for this
    // figure.
    int lodLevel = -1;
    int uvSet = -1;
    getNodeExportChoices(figure, lodLevel, uvSet);
    figureMesh.convertBones(lodLevel, uvSet);
    // Welding changes which vertices survive, so from here on a bone's source indices have to pass
    // through resolveVertex before they can address a control point of the mesh.
    if (options->weldGeometry()) {
        figureMesh.weldBones();
        figureMesh.updateUvCounts();
        figureMesh.removeWeldedVertices();
    }
    const QString skeletonName = asciiLabel(figure) + QStringLiteral("_Skel");
    KFbxNode* skeletonNode = KFbxNode::create(sdkManager, skeletonName);
    KFbxSkeleton* root = KFbxSkeleton::create(sdkManager, skeletonName);
    root->setSkeletonType(KFbxSkeleton::eROOT);
    skeletonNode->setNodeAttribute(root);
    skeletonNode->setDefaultT(KFbxVector4(0, 0, 0));
    // The turn has to come before convertShapeMesh, which copies the vertices into control points.
    // The morph shapes also add their offsets to these base positions and so rely on them being
    // turned already.
    if (layoutIsLightWave() && figureMesh.getGeometry())
        turnForLightWave(*figureMesh.getGeometry());
    KFbxNode* meshNode = convertShapeMesh(figureMesh.getShape());
    if (!meshNode)
        return 1;
    meshNode->setName(asciiLabel(figure));
    exportFigureMorphShapes(meshNode, &figureMesh);

    OxBone* start = startBone(figure);
    // With several children, each bone directly below the figure starts a tree of its own;
    // otherwise a single tree grows from the start bone. The same flag picks the matching cluster
    // pass further down, so both passes visit the same bones.
    const bool manyChildren = figure->getNumNodeChildren() > 1;
    KFbxNode* startNode = nullptr;
    if (options->exportRigging()) {
        // attachSkinClusters looks these weights up later. Without this option it binds each bone
        // rigidly to its own range of vertices.
        if (options->getFigRigWeight())
            figureMesh.calculateJointWeights();
        showPhase(tr("Creating Rigging..."));
        // The pose has to exist before the first convertBone, since addToRestPose skips its node
        // while restPose is null.
        if (options->getFigureComponents() & LuExportOptions::Poses)
            createRestPose(skeletonNode->getName());
        // Counted before the bones are made because convertBone reads it for their names: the
        // first rigged figure keeps plain names, the second gets " (2)".
        ++figureCount;
        if (manyChildren)
            convertFigureChildren(figure, &figureMesh, meshNode);
        else
            startNode = convertBone(start, figure, &figureMesh, meshNode, skeletonNode);
        showPhase(tr("Attaching Fbx Weighting Links..."));
        // A second walk, started only when every bone node exists: a cluster needs the node that
        // convertBone stored in the bone list, standing at its final default position.
        if (manyChildren)
            attachWeightingLinks(figure, &figureMesh, meshNode);
        else
            attachSkinClusters(start, &figureMesh, meshNode);
        if (options->getFigureComponents() & LuExportOptions::Poses) {
            // Comes after the clusters, because the bind pose gathers its bones from the links of
            // the skin.
            createBindPose(meshNode);
            scene->addPose(restPose);
        }
    }
    showPhase(tr("Adding figure to scene..."));
    // The bone tree stands beside the mesh it skins: readers take a mesh
    // that parents its own bones for one of them and drop its shapes.
    if (startNode)
        rootNode->addChild(startNode);
    rootNode->addChild(meshNode);
    // removeUnusedBones finds the figure's skin through this entry.
    nodeXref.set(figure, meshNode);
    if (options->exportAnimations()) {
        animateBone(skeletonNode, figure);
        animateFigureMorphs(meshNode, &figureMesh);
    }
    return 1;
}

// Builds the node of one bone, then calls itself for the child bones of the same skeleton, passing
// the new node as their parent. On the way it records the node in nodeXref and in the figure's
// bone list, where attachSkinClusters looks for it. A null bone gives null.
KFbxNode* LuExportAliasFbx::convertBone(OxBone* bone, OxNode* parent, LuFigureMesh* figureMesh, KFbxNode* meshNode,
                                        KFbxNode* parentNode)
{
    if (!bone)
        return nullptr;
    QString name = QString::fromLatin1(bone->objectName().toLatin1());
    // Keeps bone names of several figures apart: "hip" of the second rigged figure becomes "hip
    // (2)".
    if (figureCount > 1)
        name += QStringLiteral(" (%1)").arg(figureCount);
    KFbxSkeleton* limb = KFbxSkeleton::create(sdkManager, name);
    limb->setSkeletonType(KFbxSkeleton::eLIMB);
    limb->setLimbLength(15);
    KFbxNode* node = KFbxNode::create(sdkManager, name);
    node->setNodeAttribute(limb);
    node->setDefaultT(KFbxVector4(0, 0, 0));
    nodeXref.set(bone, node);
    node->setTransformationInheritType(KFbxNode::eINHERIT_RSrs);
    node->setRotationActive(true);
    if (!layoutIsLightWave())
        node->setRotationLimits(KFbxVector4(-360, -360, -360), KFbxVector4(360, 360, 360));

    // Origins are in figure space while a node's translation is relative to its parent, so the
    // parent's origin is taken off. With a parent at (0, 90, 0) and the bone at (0, 100, 5) the
    // offset is (0, 10, 5). A bone handed the figure as parent keeps its whole origin.
    const bool parentIsFigure = !parent || parent->isA(QStringLiteral("OxSkeleton"));
    const OxVec3 offset = figureSpaceOrigin(bone) - (parentIsFigure ? OxVec3(0, 0, 0) : figureSpaceOrigin(parent));
    // In the LightWave layout the offset (0, 10, 5) is turned to (-5, 0, 10), matching the turned
    // mesh.
    node->setDefaultT(layoutIsLightWave() ? turned(offset) : KFbxVector4(offset.x, offset.y, offset.z));
    if (parentNode)
        parentNode->addChild(node);
    if (layoutIsLightWave()) {
        node->setRotationOrder(KFbxNode::eSOURCE_SET, 0);
    } else {
        const OxRotationOrder order = bone->getRotationOrder();
        node->setRotationOrder(KFbxNode::eSOURCE_SET, fbxRotationOrder(int(order.getOrder())));
        // Readers turn by the pre- and post-rotation in XYZ order, whatever the node's own order.
        OxVec3 radians;
        bone->getOrientation().getValue(OxRotationOrder(OxRotationOrder::XYZ), radians);
        const OxVec3 degrees = radians * float(180.0 / M_PI);
        const KFbxVector4 rotation(degrees.x, degrees.y, degrees.z);
        node->setGeometricRotation(KFbxNode::eSOURCE_SET, rotation);
        node->setPreRotation(KFbxNode::eSOURCE_SET, rotation);
        node->setPostRotation(KFbxNode::eSOURCE_SET, rotation);
    }
    // The lookup goes by object name, as in attachSkinClusters. A bone without an entry here gets
    // a node but no cluster.
    if (LuFigBoneListItem* item = figureMesh->findBone(bone->objectName()))
        item->setFbxNode(node);
    // The mesh leaves posed, so the bones stand posed in their defaults and the
    // skin binds each where it stands: a reader that applies the skin and the
    // take at that time leaves the mesh as it is. The curves start from the
    // rest offset, before the defaults take the pose.
    if (options->exportAnimations())
        animateBone(node, bone);
    setPoseDefaults(node, animatedNode(bone));
    // The children come after this bone's pose defaults, so their global positions already build
    // on the posed parent. A bone of another skeleton is not followed as part of this tree.
    for (int i = 0; i < bone->getNumNodeChildren(); ++i) {
        OxNode* child = bone->getNodeChild(i);
        if (child->isA(QStringLiteral("OxNode")))
            convertPropTree(child, node);
        else if (child->isA(QStringLiteral("OxBone")) && child->getSkeleton() == bone->getSkeleton())
            convertBone(static_cast<OxBone*>(child), bone, figureMesh, meshNode, node);
    }
    // Added only after setPoseDefaults, because the pose entry stores the node's global default
    // position as it stands at this moment.
    if (options->getFigureComponents() & LuExportOptions::Poses)
        addToRestPose(node);
    return node;
}

// Used when the figure has several children. Props go below the mesh node, while the top bones go
// directly below rootNode and so stand beside the mesh.
void LuExportAliasFbx::convertFigureChildren(OxSkeleton* figure, LuFigureMesh* figureMesh, KFbxNode* meshNode)
{
    for (int i = 0; i < figure->getNumNodeChildren(); ++i) {
        OxNode* child = figure->getNodeChild(i);
        if (child->isA(QStringLiteral("OxNode")))
            convertPropTree(child, meshNode);
        else if (isBoneOf(child, figure))
            convertBone(static_cast<OxBone*>(child), figure, figureMesh, meshNode, rootNode);
    }
}

// The counterpart of convertFigureChildren: it walks the same top bones once their nodes exist and
// passes over props, which take no part in the skin.
void LuExportAliasFbx::attachWeightingLinks(OxSkeleton* figure, LuFigureMesh* figureMesh, KFbxNode* meshNode)
{
    for (int i = 0; i < figure->getNumNodeChildren(); ++i) {
        OxNode* child = figure->getNodeChild(i);
        if (isBoneOf(child, figure))
            attachSkinClusters(static_cast<OxBone*>(child), figureMesh, meshNode);
    }
}

// Makes one cluster for the bone, adds it to the mesh's single skin and repeats this for the child
// bones. If the bone has no list entry or no node, or the mesh node carries no geometry, it
// returns null at once and the bones below are not visited either.
KFbxNode* LuExportAliasFbx::attachSkinClusters(OxBone* bone, LuFigureMesh* figureMesh, KFbxNode* meshNode)
{
    if (!bone)
        return nullptr;
    const LuFigBoneListItem* item = figureMesh->findBone(bone->objectName());
    KFbxNode* boneNode = item ? item->getFbxNode() : nullptr;
    KFbxGeometry* mesh = geometryOf(meshNode);
    if (!boneNode || !mesh)
        return nullptr;
    KFbxCluster* cluster = KFbxCluster::create(sdkManager, QString());
    cluster->setLink(boneNode);
    cluster->setLinkMode(KFbxCluster::eNORMALIZE);
    const LuFigWeightList* weightList = figureMesh->getWeightList();
    // Null when weighting is off, when there is no weight list or when this bone has no entry; all
    // three lead to the rigid binding below.
    const LuFigWeightListItem* weights = options->getFigRigWeight() && weightList ? weightList->findByNode(bone) : nullptr;
    if (weights) {
        for (int i = 0; i < weights->deltas.getNumDeltas(); ++i) {
            const int source = weights->deltas.getDeltaIndex(i);
            // The deltas count source vertices. One that was welded away is left out, and the
            // others are translated to their index in the finished mesh.
            const int vertex = figureMesh->isVertexWelded(source) ? -1 : figureMesh->resolveVertex(source);
            const float weight = LuFigWeightListItem::meanOfNonZero(weights->deltas.getDeltaVec(i));
            // Zero weights are dropped, so the cluster lists only vertices this bone moves.
            if (vertex >= 0 && weight != 0.0f)
                cluster->addControlPointIndex(vertex, double(weight));
        }
    } else {
        // Rigid binding: the bone takes its whole contiguous range at full weight. With
        // firstVertex 120 and vertexCount 3 it resolves 120, 121 and 122, leaving out those that
        // resolve to a negative index.
        for (int i = 0; i < item->vertexCount; ++i) {
            const int vertex = figureMesh->resolveVertex(item->firstVertex + i);
            if (vertex >= 0)
                cluster->addControlPointIndex(vertex, 1.0);
        }
    }
    // These two matrices fix the bind state: the skin leaves the mesh unchanged while both nodes
    // stand where they are now. Moving a bone's defaults after this call would deform the mesh.
    cluster->setTransformMatrix(meshNode->getGlobalDefaultPosition());
    cluster->setTransformLinkMatrix(boneNode->getGlobalDefaultPosition());
    KFbxSkin* skin = mesh->getFirstSkin();
    // The first bone to get here creates the skin, and later ones find it through getFirstSkin.
    if (!skin) {
        skin = KFbxSkin::create(sdkManager, QStringLiteral("Skin"));
        mesh->addDeformer(skin);
    }
    skin->addCluster(cluster);
    for (int i = 0; i < bone->getNumNodeChildren(); ++i) {
        OxNode* child = bone->getNodeChild(i);
        if (isBoneOf(child, bone->getSkeleton()))
            attachSkinClusters(static_cast<OxBone*>(child), figureMesh, meshNode);
    }
    return boneNode;
}

// Returns the number of shapes added, or 0 without geometry. The shapes hold absolute positions,
// not offsets, and need the same vertex order and count as the mesh.
int LuExportAliasFbx::exportFigureMorphShapes(KFbxNode* meshNode, LuFigureMesh* figureMesh)
{
    const OxPolyMesh* geometry = figureMesh ? figureMesh->getGeometry() : nullptr;
    KFbxGeometry* mesh = geometryOf(meshNode);
    if (!geometry || !mesh)
        return 0;
    const int vertices = geometry->getNumVertices();
    const int morphs = figureMesh->getMorphCount();
    int added = 0;
    showPhase(tr("Converting Morphs"));
    for (int i = 0; i < morphs; ++i) {
        // Cancelling ends the loop but keeps the shapes already added.
        if (oxApp && oxApp->progressIsCancelled())
            break;
        if (figureMesh->loadMorphPositions(i) < 1 || figureMesh->getMorphBuffer().isEmpty())
            continue;
        // The buffer holds offsets at this point. It is turned first and the base added second,
        // because the base was turned in convertFigure and would otherwise be turned twice.
        if (layoutIsLightWave())
            figureMesh->turnMorphBuffer();
        figureMesh->addBasePositions();
        const QVector<OxVec3>& targets = figureMesh->getMorphBuffer();
        KFbxShape* shape = KFbxShape::create(sdkManager, QString());
        shape->initControlPoints(vertices);
        // Bounded by both sizes, so neither a short nor a long morph buffer leads to an access out
        // of range.
        for (int j = 0; j < vertices && j < targets.size(); ++j)
            shape->setControlPointAt(KFbxVector4(targets[j].x, targets[j].y, targets[j].z, 1), j);
        if (shape->getLayerCount() == 0)
            shape->createLayer();
        // animateFigureMorphs finds the morph's property again by this shape name, so the name has
        // to stay one that getMorphProperty knows.
        mesh->addShape(shape, QString::fromLatin1(figureMesh->getMorphName(i).toLatin1()));
        ++added;
    }
    return added;
}

void LuExportAliasFbx::animateFigureMorphs(KFbxNode* meshNode, const LuFigureMesh* figureMesh)
{
    KFbxGeometry* mesh = geometryOf(meshNode);
    if (!mesh || takeName.isEmpty())
        return;
    // The loop below copies keys only for shapes whose morph property is a float property. Shape
    // channels count in percent, hence the factor 100: a morph value of 0.5 becomes 50.
    startTransformTake(meshNode, takeName);
    for (int i = 0; i < mesh->getShapeCount(); ++i)
        if (auto* value = qobject_cast<OxFloatProperty*>(figureMesh->getMorphProperty(mesh->getShapeName(i))))
            copyKeysScaled(mesh->getShapeChannel(i, takeName, true), value, 100, 0);
}

void LuExportAliasFbx::createRestPose(const QString& name)
{
    restPose = KFbxPose::create(sdkManager, name + QStringLiteral("-RestPose"));
}

int LuExportAliasFbx::addToRestPose(KFbxNode* node)
{
    // Returns -1 without a pose, which is the normal case when poses are switched off.
    if (!node || !restPose)
        return -1;
    return restPose->add(node, node->getGlobalDefaultPosition(), true, true);
}

// Collects the linked bones, all their ancestors and the mesh node, and stores the global default
// position of each. Without a skin no pose is made.
void LuExportAliasFbx::createBindPose(KFbxNode* meshNode)
{
    const KFbxNodeAttribute* attribute = meshNode ? meshNode->getNodeAttribute() : nullptr;
    const KFbxGeometry* mesh = geometryOf(meshNode);
    const int type = attribute ? int(attribute->getAttributeType()) : 0;
    const KFbxSkin* skin = mesh && type >= 4 && type <= 6 ? mesh->getFirstSkin() : nullptr;
    if (!skin)
        return;
    QList<KFbxNode*> collected;
    for (int c = 0; c < skin->getClusterCount(); ++c) {
        // Climbs from the bone to the top and prepends, so ancestors precede descendants. A link
        // to shin below thigh below hip gives hip, thigh, shin.
        QList<KFbxNode*> chain;
        for (KFbxNode* node = skin->getCluster(c)->getLink(); node; node = node->getParent())
            chain.prepend(node);
        // Clusters share ancestors, so a node already collected is passed over: after hip, thigh
        // and shin, the chain of a foot adds just the foot.
        for (KFbxNode* node : qAsConst(chain))
            if (!collected.contains(node))
                collected.append(node);
    }
    collected.append(meshNode);
    KFbxPose* pose = KFbxPose::create(sdkManager, meshNode->getName() + QStringLiteral("-BindPose"));
    pose->setIsBindPose(true);
    for (KFbxNode* node : qAsConst(collected))
        pose->add(node, node->getGlobalDefaultPosition(), false, true);
    scene->addPose(pose);
}

// Works in two passes. The first points clusters at the followed bones and marks the bones this
// replaces; the second destroys the marked nodes and moves what hung below them. Destroying nodes
// in the first pass would leave clusters linked to them.
void LuExportAliasFbx::removeUnusedBones()
{
    const int count = nodeXref.count();
    showPhase(tr("Removing unused bones..."));
    for (int i = 0; i < count; ++i) {
        const LuNodeXrefListItem* item = nodeXref.at(i);
        KFbxGeometry* mesh = item->node && item->node->isA(QStringLiteral("OxSkeleton")) ? geometryOf(item->fbxNode) : nullptr;
        KFbxSkin* skin = mesh ? mesh->getFirstSkin() : nullptr;
        for (int c = 0; skin && c < skin->getClusterCount(); ++c) {
            KFbxCluster* cluster = skin->getCluster(c);
            LuNodeXrefListItem* linked = nodeXref.findByFbxNode(cluster->getLink());
            if (!linked || !linked->node || !linked->node->isA(QStringLiteral("OxBone")))
                continue;
            // A cluster keeps its link when its bone follows no other or when the followed bone
            // has no exported node.
            const OxBone* followed = static_cast<OxBone*>(linked->node)->getFollowBone();
            const LuNodeXrefListItem* target = followed ? nodeXref.findByNode(followed) : nullptr;
            KFbxNode* replacement = target ? target->fbxNode : nullptr;
            if (!replacement)
                continue;
            cluster->setLink(replacement);
            linked->replacement = replacement;
            // The replacement must also stand in the bind pose of this figure's mesh. Only the
            // first bind pose that contains the mesh is extended.
            for (int p = 0; p < scene->getPoseCount(); ++p) {
                KFbxPose* pose = scene->getPose(p);
                if (pose->isBindPose() && pose->contains(item->fbxNode)) {
                    pose->add(replacement, replacement->getGlobalDefaultPosition(), false, true);
                    break;
                }
            }
        }
    }
    // convertBone records a bone before its children, so with entries in that order the backward
    // walk moves a child away before the node of its parent is destroyed.
    for (int i = count - 1; i >= 0; --i) {
        LuNodeXrefListItem* item = nodeXref.at(i);
        if (item->replacement) {
            if (item->fbxNode)
                item->fbxNode->destroy();
            // Cleared so that later lookups do not hand out the destroyed node; the test of
            // target->fbxNode below relies on it.
            item->fbxNode = nullptr;
            continue;
        }
        // An entry that stays but whose parent bone follows another, such as a prop held by a
        // replaced hand, moves below the followed bone's node.
        const OxNode* parent = item->node ? item->node->getNodeParent() : nullptr;
        const OxBone* followed =
            parent && parent->isA(QStringLiteral("OxBone")) ? static_cast<const OxBone*>(parent)->getFollowBone() : nullptr;
        const LuNodeXrefListItem* target = followed ? nodeXref.findByNode(followed) : nullptr;
        if (target && target->fbxNode && item->fbxNode)
            target->fbxNode->addChild(item->fbxNode);
    }
}
