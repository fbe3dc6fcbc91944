/*
 * Builds a scene, lists what hangs from it and takes that down again. The scene holds plain
 * pointers while the manager owns the objects. destroy passes the result of reachableObjects to
 * the manager, whose destroyObject calls forget on the objects that remain, this scene included.
 */
#include "kfbxscene.h"

#include "kfbxcluster.h"
#include "kfbxdocumentinfo.h"
#include "kfbxgeometry.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxsdkmanager.h"
#include "kfbxshape.h"
#include "kfbxskin.h"
#include "kfbxsurfacephong.h"

namespace {

void appendOnce(QVector<KFbxObject*>& list, KFbxObject* object)
{
    // Null is skipped so that callers can pass unset pointers, and an object with two holders,
    // such as a material on two nodes, is listed once.
    if (object && !list.contains(object))
        list.append(object);
}

void collectPropertySources(QVector<KFbxObject*>& list, KFbxObject* object)
{
    for (int p = 0; p < object->getPropertyCount(); ++p) {
        const KFbxProperty property = object->getProperty(p);
        for (int s = 0; s < property.getSrcObjectCount(); ++s)
            appendOnce(list, property.getSrcObject(s));
    }
}

// Lists the node before its attribute, skins, clusters, shapes, materials and textures, then
// recurses. The child links must form a tree, since a cycle would recurse without end.
void collectNode(QVector<KFbxObject*>& list, KFbxNode* node)
{
    appendOnce(list, node);
    if (KFbxNodeAttribute* attribute = node->getNodeAttribute()) {
        appendOnce(list, attribute);
        if (auto* geometry = dynamic_cast<KFbxGeometry*>(attribute)) {
            for (int d = 0; d < geometry->getDeformerCount(); ++d) {
                KFbxDeformer* deformer = geometry->getDeformer(d, KFbxDeformer::eSKIN);
                appendOnce(list, deformer);
                if (auto* skin = dynamic_cast<KFbxSkin*>(deformer))
                    for (int c = 0; c < skin->getClusterCount(); ++c)
                        appendOnce(list, skin->getCluster(c));
            }
            for (int s = 0; s < geometry->getShapeCount(); ++s)
                appendOnce(list, geometry->getShape(s));
        }
    }
    for (int m = 0; m < node->getMaterialCount(); ++m) {
        appendOnce(list, node->getMaterial(m));
        collectPropertySources(list, node->getMaterial(m));
    }
    for (int c = 0; c < node->getChildCount(); ++c)
        collectNode(list, node->getChild(c));
}

} // namespace

KFbxScene* KFbxScene::create(KFbxSdkManager* manager, const QString& name)
{
    auto* scene = manager->adopt(new KFbxScene(manager, name));
    // Adopted after the scene, so the manager's newest-first teardown deletes the root before the
    // scene.
    scene->root = KFbxNode::create(manager, QStringLiteral("RootNode"));
    return scene;
}

void KFbxScene::destroy()
{
    // The list is taken before the loop because each deletion calls forget here, which clears
    // root, documentInfo and poses. Walking it backwards destroys a node's children before the
    // node.
    const QVector<KFbxObject*> held = reachableObjects();
    for (int i = held.size() - 1; i >= 0; --i)
        getManager()->destroyObject(held[i]);
    // Comes last, since the loop still needs this object for getManager().
    KFbxObject::destroy();
}

bool KFbxScene::createTake(const QString& take)
{
    // An empty name is refused like a duplicate. Names compare case-sensitively, so "Run" and
    // "run" are two takes.
    if (take.isEmpty() || takes.contains(take))
        return false;
    takes.append(take);
    return true;
}

bool KFbxScene::addPose(KFbxPose* pose)
{
    if (!pose || poses.contains(pose))
        return false;
    poses.append(pose);
    return true;
}

QVector<KFbxObject*> KFbxScene::reachableObjects() const
{
    QVector<KFbxObject*> list;
    appendOnce(list, documentInfo);
    if (root)
        collectNode(list, root);
    for (KFbxPose* pose : poses)
        appendOnce(list, pose);
    return list;
}

void KFbxScene::forget(KFbxObject* gone)
{
    KFbxObject::forget(gone);
    if (gone == root)
        root = nullptr;
    if (gone == documentInfo)
        documentInfo = nullptr;
    dropFrom(poses, gone);
}
