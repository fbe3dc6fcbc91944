#include <gtest/gtest.h>

#include "fbxsamplescenes.h"
#include "kfbxcluster.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxpose.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxskin.h"
#include "kfbxsurfacephong.h"
#include "kfcurvenode.h"

namespace {

class FbxSceneModel : public ::testing::Test {
protected:
    void SetUp() override { manager = KFbxSdkManager::create(); }
    void TearDown() override { manager->destroy(); }
    KFbxSdkManager* manager = nullptr;
};

bool near(const KFbxVector4& a, const KFbxVector4& b)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    return true;
}

} // namespace

TEST_F(FbxSceneModel, GlobalDefaultPositionComposesParentAndOwnTransforms)
{
    KFbxNode* parent = KFbxNode::create(manager, "parent");
    KFbxNode* child = KFbxNode::create(manager, "child");
    parent->addChild(child);
    parent->setDefaultT(KFbxVector4(10, 0, 0));
    parent->setDefaultR(KFbxVector4(0, 0, 90));
    parent->setDefaultS(KFbxVector4(2, 2, 2));
    child->setDefaultT(KFbxVector4(1, 0, 0));
    // The child's origin: scaled by 2, turned 90° about Z onto +Y, moved by 10 along X.
    EXPECT_TRUE(near(child->getGlobalDefaultPosition().getT(), KFbxVector4(10, 2, 0)));
    // Rotation orders: X then Y turns (0, 1, 0) to (0, 0, 1) then to (1, 0, 0); Y then X leaves it at (0, 0, 1).
    KFbxNode* turned = KFbxNode::create(manager, "turned");
    KFbxNode* probe = KFbxNode::create(manager, "probe");
    turned->addChild(probe);
    probe->setDefaultT(KFbxVector4(0, 1, 0));
    turned->setDefaultR(KFbxVector4(90, 90, 0));
    const struct {
        int order;
        KFbxVector4 expected;
    } orders[] = {{0, {1, 0, 0}}, {3, {0, 0, 1}}};
    for (const auto& c : orders) {
        turned->setRotationOrder(KFbxNode::eSOURCE_SET, c.order);
        EXPECT_TRUE(near(probe->getGlobalDefaultPosition().getT(), c.expected)) << c.order;
    }
    EXPECT_FALSE(child->addChild(parent));
    EXPECT_EQ(parent->getParent(), nullptr);
}

// Skin bindings are made from these matrices, so they must be the ones a
// reader computes: an active node turns by its pre- and post-rotation about
// its rotation pivot; an inactive one by its own rotation alone.
TEST_F(FbxSceneModel, GlobalDefaultPositionTurnsAsReadersDoByPreAndPostRotationAndPivot)
{
    const struct {
        const char* name;
        bool active;
        KFbxVector4 prePost;
        KFbxVector4 rotation;
        KFbxVector4 pivot;
        KFbxVector4 expected;
    } cases[] = {
        // Z 90 before and after X 90: a quarter turn about Y takes +Z onto +X.
        {"pre and post", true, {0, 0, 90}, {90, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {"inactive", false, {0, 0, 90}, {90, 0, 0}, {0, 0, 0}, {0, -1, 0}},
        // About the pivot (0, 0, 1) the probe at (0, 0, 1) from it turns onto (1, 0, 1).
        {"pivot", true, {0, 0, 0}, {0, 90, 0}, {0, 0, 1}, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KFbxNode* joint = KFbxNode::create(manager, "joint");
        KFbxNode* probe = KFbxNode::create(manager, "probe");
        joint->addChild(probe);
        joint->setRotationActive(c.active);
        joint->setPreRotation(KFbxNode::eSOURCE_SET, c.prePost);
        joint->setPostRotation(KFbxNode::eSOURCE_SET, c.prePost);
        joint->setRotationPivot(KFbxNode::eSOURCE_SET, c.pivot);
        joint->setDefaultR(c.rotation);
        probe->setDefaultT(KFbxVector4(c.pivot[0], c.pivot[1], c.pivot[2] + 1));
        EXPECT_TRUE(near(probe->getGlobalDefaultPosition().getT(), c.expected));
    }
}

TEST_F(FbxSceneModel, TakeNodesReportDuplicatesAndCurvesReplaceKeysAtOneTime)
{
    KFbxNode* node = KFbxNode::create(manager, "n");
    EXPECT_TRUE(node->createTakeNode("A"));
    EXPECT_TRUE(node->createTakeNode("B"));
    EXPECT_FALSE(node->createTakeNode("A"));
    EXPECT_EQ(node->getCurrentTakeNodeName(), "A");
    EXPECT_EQ(node->getTakeNodeNames(), QStringList({"A", "B"}));

    KFCurveNode* curveNode = node->lclTranslation().getKFCurveNode(true, "A");
    ASSERT_TRUE(curveNode);
    EXPECT_EQ(curveNode, node->lclTranslation().getKFCurveNode(false, "A"));
    EXPECT_EQ(node->lclTranslation().getKFCurveNode(false, "B"), nullptr);
    KFCurve* x = curveNode->findCurve("X");
    ASSERT_TRUE(x && curveNode->findCurve("Y") && curveNode->findCurve("Z"));
    x->keyModifyBegin();
    for (const auto& [seconds, value] : {std::pair<double, float>{1.0, 5}, {0.25, 1}, {1.0, 7}}) {
        KTime time;
        time.setSecondDouble(seconds);
        const int i = x->keyAdd(time);
        x->keySetValue(i, value);
        x->keySetInterpolation(i, KFCurve::Linear);
    }
    x->keyModifyEnd();
    ASSERT_EQ(x->keyGetCount(), 2);
    EXPECT_EQ(x->keyGetTime(0).get(), KTime::TicksPerSecond / 4);
    EXPECT_EQ(x->keyGetValue(1), 7.0f);
    EXPECT_EQ(x->keyGetInterpolation(1), KFCurve::Linear);
}

TEST_F(FbxSceneModel, MeshPolygonsFillLayerZeroAndDropTooShortOnes)
{
    KFbxMesh* mesh = KFbxMesh::create(manager, "m");
    KFbxLayerElementUV* uvs = FbxSampleScenes::prepareLayerZero(*mesh, true);
    KFbxLayerElementMaterial* materials = mesh->getLayer(0)->getMaterials();
    mesh->initControlPoints(4);
    mesh->beginPolygon(1);
    for (int v : {0, 1, 2})
        mesh->addPolygon(v, v + 10);
    mesh->endPolygon();
    mesh->beginPolygon(0); // two corners only: dropped
    mesh->addPolygon(0, 1);
    mesh->addPolygon(3, 2);
    mesh->endPolygon();
    EXPECT_EQ(mesh->getPolygonCount(), 1);
    EXPECT_EQ(mesh->getPolygonSize(0), 3);
    EXPECT_EQ(mesh->getPolygonVertex(0, 2), 2);
    EXPECT_EQ(materials->getIndexArray().all(), QVector<int>({1}));
    EXPECT_EQ(uvs->getIndexArray().all(), QVector<int>({10, 11, 12}));

    uvs->getDirectArray().setCount(1);
    KFbxVector2* locked = uvs->getDirectArray().writeLock();
    ASSERT_TRUE(locked);
    EXPECT_EQ(uvs->getDirectArray().writeLock(), nullptr);
    uvs->getDirectArray().writeUnlock();
}

TEST_F(FbxSceneModel, DestroyedNodeLeavesNoLinkBehind)
{
    KFbxScene* scene = KFbxScene::create(manager, "");
    KFbxNode* bone = KFbxNode::create(manager, "bone");
    KFbxNode* tip = KFbxNode::create(manager, "tip");
    scene->getRootNode()->addChild(bone);
    bone->addChild(tip);
    KFbxCluster* cluster = KFbxCluster::create(manager, "");
    cluster->setLink(bone);
    KFbxPose* pose = KFbxPose::create(manager, "pose");
    EXPECT_EQ(pose->add(bone, KFbxXMatrix()), 0);
    EXPECT_EQ(pose->add(tip, KFbxXMatrix()), 1);
    EXPECT_EQ(pose->add(bone, KFbxXMatrix::translation(KFbxVector4(1, 0, 0))), 0);
    scene->addPose(pose);
    KFbxSurfacePhong* material = KFbxSurfacePhong::create(manager, "mat");
    bone->addMaterial(material);

    bone->destroy();
    EXPECT_EQ(scene->getRootNode()->getChildCount(), 0);
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_EQ(cluster->getLink(), nullptr);
    EXPECT_FALSE(pose->contains(bone));
    EXPECT_EQ(pose->find(tip), 0);

    // Destroying the scene takes what it reaches and nothing else.
    const int before = manager->getObjectCount();
    scene->destroy();
    EXPECT_TRUE(manager->owns(tip));
    EXPECT_FALSE(manager->owns(pose));
    EXPECT_EQ(manager->getObjectCount(), before - 3); // scene, its root node and the pose
}

TEST_F(FbxSceneModel, MaterialFindsPropertiesByBothNamesAndRefusesWrongKinds)
{
    KFbxSurfacePhong* material = KFbxSurfacePhong::create(manager, "m");
    for (const char* name : {"Emissive",
                             "EmissiveFactor",
                             "Ambient",
                             "AmbientFactor",
                             "Diffuse",
                             "DiffuseFactor",
                             "TransparentColor",
                             "TransparencyFactor",
                             "Specular",
                             "SpecularFactor",
                             "ShininessExponent",
                             "Reflection",
                             "ReflectionFactor",
                             "BumpFactor",
                             "DisplacementFactor",
                             "DiffuseColor",
                             "AmbientColor",
                             "SpecularColor",
                             "Bump",
                             "NormalMap",
                             "ReflectionColor",
                             "DisplacementColor"})
        EXPECT_TRUE(material->findProperty(name).isValid()) << name;
    EXPECT_FALSE(material->findProperty("Glow").isValid());
    EXPECT_EQ(material->findProperty("Diffuse").getObject(), material);
    EXPECT_EQ(material->findProperty("Diffuse").getFileName(), "DiffuseColor");
    EXPECT_TRUE(material->findProperty("DiffuseColor").set(KFbxVector4(0.5, 0.25, 1)));
    EXPECT_EQ(material->findProperty("Diffuse").getDouble3(), KFbxVector4(0.5, 0.25, 1));
    EXPECT_FALSE(material->findProperty("Diffuse").set(2.0));
    EXPECT_FALSE(KFbxProperty().set(2.0));
    EXPECT_FALSE(material->findProperty("Bump").connectSrcObject(nullptr));
}
