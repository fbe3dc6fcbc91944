/*
 * Checks scene nodes from single transforms up to whole trees. Transforms are compared as
 * matrices, first by kind, then combined within a node and along a chain of parents. The later
 * tests deal with the graph: nodes with several parents, lifetime when parents go away, unique sub
 * ids, and level-of-detail nodes. Tracked pointers serve to observe lifetime, as they turn null
 * when their node is destroyed. The tests share a fixture that gives them a new document with one
 * root node.
 */
#include "fcdscenenode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fcdanimated.h"
#include "fcdocument.h"
#include "fcdscenenodelod.h"
#include "fcdtaim.h"
#include "fcdtlookat.h"
#include "fcdtmatrix.h"
#include "fcdtpath.h"
#include "fcdtquaternion.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdtskew.h"
#include "fcdttranslation.h"
#include "fustringconversion.h"
#include "futrackedptr.h"

namespace {

// Expects 16 values, column by column, so a translation stands in elements 12 to 14. A wrong count
// ends the helper before the loop could read past the list.
void expectMatrixNear(const FMMatrix44& actual, const std::vector<float>& columnMajor, const std::string& what)
{
    ASSERT_EQ(columnMajor.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.Values()[i], columnMajor[size_t(i)], 1e-5f) << what << " element " << i;
}

// The order of the members matters: root is made from document, so document has to be declared,
// and thereby constructed, first.
class FCDSceneNodeTest : public ::testing::Test {
protected:
    FCDocument document;
    FCDSceneNode* root = document.GetVisualSceneLibrary()->AddEntity();
};

TEST_F(FCDSceneNodeTest, EachTransformKindGivesItsMatrix)
{
    // Sine and cosine of 45 degrees, half the angle of the 90-degree turn about Z that the
    // quaternion stands for. Its expected matrix is therefore the same as the rotation's.
    const float s45 = 0.70710678f;
    struct Case {
        int type;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {FCDTransform::TRANSLATION, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}},
        {FCDTransform::ROTATION, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {FCDTransform::QUATERNION, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {FCDTransform::SCALE, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}},
        {FCDTransform::MATRIX, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1}},
        {FCDTransform::LOOKAT, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1}},
        {FCDTransform::SKEW, {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {FCDTransform::AIM, {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1}},
        {FCDTransform::PATH, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.5f, 0, 0, 1}},
    };
    // End points for the aim and path cases. The root has no transform, so end lies at (10, 0, 0)
    // in the world too.
    FCDSceneNode* start = root->AddChildNode();
    FCDSceneNode* end = root->AddChildNode();
    end->AddTransform(FCDTransform::TRANSLATION)->SetSubId("at");
    static_cast<FCDTTranslation*>(end->GetTransform(0))->SetTranslation({10, 0, 0});
    for (const Case& c : cases) {
        FCDSceneNode* node = root->AddChildNode();
        FCDTransform* transform = node->AddTransform(c.type);
        ASSERT_NE(transform, nullptr);
        EXPECT_EQ(transform->GetType(), c.type);
        switch (c.type) {
        case FCDTransform::TRANSLATION:
            static_cast<FCDTTranslation*>(transform)->SetTranslation({1, 2, 3});
            break;
        case FCDTransform::ROTATION:
            static_cast<FCDTRotation*>(transform)->SetAngleAxis({{0, 0, 2}, 90}); // the axis is normalised
            break;
        case FCDTransform::QUATERNION:
            static_cast<FCDTQuaternion*>(transform)->SetQuaternion({0, 0, s45, s45});
            break;
        case FCDTransform::SCALE:
            static_cast<FCDTScale*>(transform)->SetScale({2, 3, 4});
            break;
        case FCDTransform::MATRIX:
            // The text is written row by row, with 10, 20 and 30 closing the rows, while the
            // expected values are by column. This catches a missing transposition.
            static_cast<FCDTMatrix*>(transform)->SetTransform(FUStringConversion::ToMatrix("1 0 0 10 0 1 0 20 0 0 1 30 0 0 0 1"));
            break;
        case FCDTransform::LOOKAT:
            // Looking from (0, 0, 5) to the origin means looking along -Z with Y up, which needs
            // no rotation, so just the translation remains.
            static_cast<FCDTLookAt*>(transform)->SetLookAt({{0, 0, 5}, {0, 0, 0}, {0, 1, 0}});
            break;
        case FCDTransform::SKEW:
            // The tangent of 45 degrees is 1, so X turns into (1, 1, 0): a point's y grows by its
            // x.
            static_cast<FCDTSkew*>(transform)->SetSkew({45, {1, 0, 0}, {0, 1, 0}});
            break;
        case FCDTransform::AIM:
            // The node sits at the origin and the target on +X. Its -Z axis has to point there, so
            // its Z axis becomes (-1, 0, 0).
            static_cast<FCDTAim*>(transform)->SetTargetNode(end);
            break;
        case FCDTransform::PATH:
            static_cast<FCDTPath*>(transform)->AddTarget(start, 1);
            static_cast<FCDTPath*>(transform)->AddTarget(end, 1);
            // A quarter of the way from (0, 0, 0) to (10, 0, 0) is (2.5, 0, 0).
            static_cast<FCDTPath*>(transform)->GetPercentAlong() = 0.25f;
            break;
        }
        expectMatrixNear(transform->ToMatrix(), c.expected, std::to_string(c.type));
    }
    // Types outside the known range, above or below, give null instead of a transform.
    EXPECT_EQ(FCDTransform::Create(&document, nullptr, FCDTransform::TYPE_COUNT), nullptr);
    EXPECT_EQ(root->AddTransform(-1), nullptr);
}

TEST_F(FCDSceneNodeTest, RotationsAreRightHandedAndTransformsApplyLastFirst)
{
    // translate (10, 0, 0) then rotate 90 degrees about Z: the point is rotated first.
    root->AddTransform(FCDTransform::TRANSLATION);
    static_cast<FCDTTranslation*>(root->GetTransform(0))->SetTranslation({10, 0, 0});
    static_cast<FCDTRotation*>(root->AddTransform(FCDTransform::ROTATION))->SetAngleAxis({{0, 0, 1}, 90});
    // The rotation takes (1, 0, 0) to (0, 1, 0) and the translation then to (10, 1, 0). In the
    // opposite order the result would be (0, 11, 0).
    const FMVector3 moved = root->ToMatrix().TransformCoordinate({1, 0, 0});
    EXPECT_TRUE(moved.IsEquivalent({10, 1, 0}, 1e-5f));
}

TEST_F(FCDSceneNodeTest, WorldTransformOfAChainOfThreeNodes)
{
    static_cast<FCDTTranslation*>(root->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({1, 0, 0});
    FCDSceneNode* child = root->AddChildNode();
    static_cast<FCDTRotation*>(child->AddTransform(FCDTransform::ROTATION))->SetAngleAxis({{0, 0, 1}, 90});
    FCDSceneNode* grandchild = child->AddChildNode();
    static_cast<FCDTTranslation*>(grandchild->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({0, 2, 0});
    // The grandchild's offset (0, 2, 0) is turned by its parent to (-2, 0, 0), and the root's
    // shift of 1 gives (-1, 0, 0).
    expectMatrixNear(grandchild->CalculateWorldTransform(), {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}, "world");
    const FMMatrix44 world = grandchild->CalculateWorldTransform();
    EXPECT_TRUE((world * world.Inverted()).GetTranslation().IsEquivalent({0, 0, 0}, 1e-5f));
    expectMatrixNear(world * world.Inverted(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "inverse");
}

TEST_F(FCDSceneNodeTest, TransformsInsertAtAPositionOrAppend)
{
    root->AddTransform(FCDTransform::TRANSLATION);
    root->AddTransform(FCDTransform::ROTATION);
    // Inserting at 1 pushes the rotation back one place. Position 99 is past the end and simply
    // appends.
    root->AddTransform(FCDTransform::QUATERNION, 1);
    root->AddTransform(FCDTransform::SCALE, 99);
    std::vector<int> types;
    for (size_t i = 0; i < root->GetTransformCount(); ++i)
        types.push_back(root->GetTransform(i)->GetType());
    EXPECT_EQ(types, (std::vector<int>{FCDTransform::TRANSLATION, FCDTransform::QUATERNION, FCDTransform::ROTATION,
                                       FCDTransform::SCALE}));
    EXPECT_EQ(root->GetTransform(0)->GetParent(), root);

    // A transform without node has a plain matrix.
    FCDTransform* loose = FCDTransform::Create(&document, nullptr, FCDTransform::SCALE);
    expectMatrixNear(loose->ToMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "loose");
    EXPECT_FALSE(loose->IsTransient());
    loose->SetTransientFlag();
    EXPECT_TRUE(loose->IsTransient());
    // No node owns this transform, so it has to be released by hand.
    loose->Release();
}

TEST_F(FCDSceneNodeTest, SettersMarkTheTransformChangedAndValuesAnimate)
{
    auto* translation = static_cast<FCDTTranslation*>(root->AddTransform(FCDTransform::TRANSLATION));
    translation->ResetDirtyFlag();
    translation->SetTranslation({1, 1, 1});
    EXPECT_TRUE(translation->IsDirty());
    EXPECT_FALSE(translation->IsAnimated());
    EXPECT_EQ(translation->GetAnimated()->GetValueCount(), 3u);
    auto* aim = static_cast<FCDTAim*>(root->AddTransform(FCDTransform::AIM));
    // Addresses are compared, because both getters must give the same object and not equal copies.
    EXPECT_EQ(&aim->GetAnimatedParameter(), &aim->GetRoll());
}

// A node may hang under several parents, and its world transform follows the first. It lives as
// long as one parent is left.
TEST_F(FCDSceneNodeTest, SeveralParentsTheFirstCounts)
{
    FCDSceneNode* left = root->AddChildNode();
    FCDSceneNode* right = root->AddChildNode();
    static_cast<FCDTTranslation*>(left->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({1, 0, 0});
    static_cast<FCDTTranslation*>(right->AddTransform(FCDTransform::TRANSLATION))->SetTranslation({0, 1, 0});
    FUTrackedPtr<FCDSceneNode> shared = left->AddChildNode();
    EXPECT_TRUE(right->AddChildNode(shared));
    EXPECT_FALSE(right->AddChildNode(shared)); // once per parent
    EXPECT_FALSE(shared->AddChildNode(root));  // no cycles
    EXPECT_FALSE(shared->AddChildNode(shared.get()));
    EXPECT_EQ(shared->GetParentCount(), 2u);
    EXPECT_EQ(shared->CalculateWorldTransform().GetTranslation(), FMVector3(1, 0, 0));

    left->Release(); // the shared node lives on under its other parent
    ASSERT_NE(shared, nullptr);
    // With left gone, right moves up to first parent, so the world position changes from (1, 0, 0)
    // to (0, 1, 0).
    EXPECT_EQ(shared->GetParent(), right);
    EXPECT_EQ(shared->CalculateWorldTransform().GetTranslation(), FMVector3(0, 1, 0));
    EXPECT_EQ(root->GetChildrenCount(), 1u);

    EXPECT_TRUE(right->RemoveChildNode(shared)); // its last parent: it goes
    EXPECT_EQ(shared, nullptr);
    EXPECT_FALSE(right->RemoveChildNode(root));
}

// Releasing a node destroys the children that have no other holder. A node that is itself a
// library entity merely loses its parent.
TEST_F(FCDSceneNodeTest, ReleasingASubtreeKeepsLinkedLibraryNodes)
{
    FCDSceneNode* libraryNode = document.GetVisualSceneLibrary()->AddEntity();
    FUTrackedPtr<FCDSceneNode> child = root->AddChildNode();
    FUTrackedPtr<FCDSceneNode> grandchild = child->AddChildNode();
    EXPECT_TRUE(child->AddChildNode(libraryNode));
    root->Release();
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(grandchild, nullptr);
    EXPECT_EQ(document.GetVisualSceneLibrary()->GetEntityCount(), 1u);
    EXPECT_EQ(libraryNode->GetParentCount(), 0u);
}

TEST_F(FCDSceneNodeTest, SubIdsJointsAndVisibility)
{
    FCDSceneNode* node = root->AddChildNode();
    // Blanks and dots are both replaced by underscores.
    node->SetSubId("left arm.1");
    EXPECT_EQ(node->GetSubId(), "left_arm_1");
    EXPECT_FALSE(node->GetJointFlag());
    node->SetJointFlag(true);
    EXPECT_TRUE(node->GetJointFlag());
    EXPECT_EQ(node->GetVisibility().Get(), 1.0f);
    EXPECT_EQ(node->GetType(), FCDEntity::SCENE_NODE);
}

TEST_F(FCDSceneNodeTest, SidCleanUpMakesSidsUniqueWithinTheTree)
{
    FCDSceneNode* a = root->AddChildNode();
    FCDSceneNode* b = root->AddChildNode();
    FCDSceneNode* c = a->AddChildNode();
    a->SetSubId("joint");
    b->SetSubId("joint");
    c->SetSubId("joint");
    a->AddTransform(FCDTransform::ROTATION)->SetSubId("rot");
    a->AddTransform(FCDTransform::ROTATION)->SetSubId("rot");
    b->AddTransform(FCDTransform::ROTATION)->SetSubId("rot");
    root->CleanSubIds();
    EXPECT_EQ(a->GetSubId(), "joint");
    // Names are given out depth first, so c, a child of a, is numbered before b, although b was
    // created earlier.
    EXPECT_EQ(c->GetSubId(), "joint_1");
    EXPECT_EQ(b->GetSubId(), "joint_2");
    EXPECT_EQ(a->GetTransform(1)->GetSubId(), "rot_1");
    EXPECT_EQ(b->GetTransform(0)->GetSubId(), "rot"); // transform sids are per node
}

TEST_F(FCDSceneNodeTest, LevelOfDetailNodes)
{
    FCDSceneNodeLOD* lod = root->AddChildNodeLOD();
    EXPECT_EQ(lod->GetType(), FCDEntity::SCENE_NODE_LOD);
    EXPECT_EQ(lod->GetParent(), root);
    lod->SetMinPixels(10);
    lod->SetMaxPixels(100);
    EXPECT_EQ(lod->GetMaxPixels(), 100.0f);
    // Exactly 32 numbers are accepted. The loop writes 0 to 31, and adding "32" makes 33.
    std::string box;
    for (int i = 0; i < 32; ++i)
        box += std::to_string(i) + " ";
    EXPECT_FALSE(lod->SetBoundingBox("1 2 3"));
    EXPECT_TRUE(lod->GetBoundingBox().empty());
    EXPECT_TRUE(lod->SetBoundingBox(box));
    EXPECT_EQ(lod->GetBoundingBox(), box);
    EXPECT_FALSE(lod->SetBoundingBox(box + "32"));
    // A refused text leaves the earlier box in place, and the accepted one is kept as written,
    // trailing blank included.
    EXPECT_EQ(lod->GetBoundingBox(), box);
}

} // namespace
