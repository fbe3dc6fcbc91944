// Figure-space transforms of the FBX exporter: scales in the joint frame,
// bone offsets, conforming bones placed through the bones they follow, and
// cycles of follow links ended instead of followed.
#include "fbxtestfigure.h"
#include "lufigurespace.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxskeleton.h"
#include "oxtestvec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using FbxTestFigure::addBone;
using FbxTestFigure::gridMesh;

// Fixes one tolerance, 1e-5 per comparison, for the whole suite. The qualified call is needed to
// reach the shared helper rather than this two-argument one.
void expectNear(const OxVec3& actual, const OxVec3& expected)
{
    oxtest::expectNear(actual, expected, 1e-5f);
}

// Compares with a default-constructed OxMatrix3, which is the identity, within 1e-6.
bool isIdentity(const OxMatrix3& m)
{
    return m.equals(OxMatrix3(), 1e-6f);
}

// Builds small figures for the transform functions under test. The nodes are linked through raw
// parent pointers, while the fixture alone decides how long they live.
class FbxFigureSpace : public ::testing::Test {
protected:
    OxSkeleton* figure(const QString& name)
    {
        auto* made = new OxSkeleton(name);
        nodes.emplace_back(made);
        return made;
    }
    // Gives the bone a mesh of a single grid cell, because placeInFigureSpace is called with the
    // bone's object and not with the bone itself.
    OxBone* bone(OxNode* parent, const QString& name)
    {
        OxBone* made = addBone(parent, name, gridMesh(0, 1, 0, 1, 1, 1), {});
        nodes.emplace_back(made);
        return made;
    }
    // Owns every node a test makes, skeletons, bones and plain nodes alike. Tests keep raw
    // pointers and must not delete them.
    std::vector<std::unique_ptr<OxNode>> nodes;
};

TEST_F(FbxFigureSpace, unitScalesGiveTheIdentityWhateverTheOrientation)
{
    OxBone* hip = bone(figure(QStringLiteral("Fig")), QStringLiteral("hip"));
    hip->setOrientation(OxQuat(OxVec3(0, 0, 1), 0.7f));
    // Starts away from zero, so that the zero vector expected below can only come from the call
    // writing its output, not from a value left alone.
    OxVec3 v(5, 5, 5);
    OxMatrix3 m(false);
    nodeScaleTransform(hip, v, m);
    EXPECT_TRUE(isIdentity(m));
    expectNear(v, OxVec3(0, 0, 0));
}

TEST_F(FbxFigureSpace, scalesActAlongTheOrientedAxes)
{
    OxBone* hip = bone(figure(QStringLiteral("Fig")), QStringLiteral("hip"));
    // A quarter turn about Z maps the axes onto each other, so the scaling stays diagonal in the
    // scene and (1, 1, 1) shows one factor per component. The axis scale multiplies the overall
    // one: 2 x 1.5 = 3 along the joint's X.
    hip->setOrientation(OxQuat(OxVec3(0, 0, 1), float(M_PI / 2)));
    hip->getXScaleControl()->setValue(2.0f);
    hip->getScaleControl()->setValue(1.5f);
    OxVec3 v;
    OxMatrix3 m;
    nodeScaleTransform(hip, v, m);
    // The joint's X axis lies along the scene's Y: Y grows by 3, X and Z by 1.5.
    expectNear(m.transformVector(OxVec3(1, 1, 1)), OxVec3(1.5f, 3.0f, 1.5f));
}

TEST_F(FbxFigureSpace, aBoneBelowTheSkeletonIsOffsetPosedAndScaled)
{
    OxBone* hip = bone(figure(QStringLiteral("Fig")), QStringLiteral("hip"));
    hip->setOffsetA(OxVec3(1, 0, 0));
    hip->setOffsetB(OxVec3(0, 0, 2));
    hip->getScaleControl()->setValue(2.0f);
    OxVec3 v;
    OxMatrix3 m;
    nodeTransform(hip, v, m);
    // Only offset B reaches the translation, and with its sign turned. Offset A, 1 in x, is absent
    // here: placeInFigureSpace takes it from the vertex before the scaling.
    expectNear(v, OxVec3(0, 0, -2));
    expectNear(m.transformVector(OxVec3(1, 1, 1)), OxVec3(2, 2, 2));

    OxPolyMesh mesh;
    mesh.addVertex(OxVec3(3, 1, 0));
    placeInFigureSpace(mesh, hip->getObject(), true);
    // ((3, 1, 0) - A) x 2 - B
    expectNear(mesh.getVertex(0), OxVec3(4, 2, -2));
}

TEST_F(FbxFigureSpace, bonesWithTheReadersOffsetsKeepTheirRestPositions)
{
    OxBone* hip = bone(figure(QStringLiteral("Fig")), QStringLiteral("hip"));
    FbxTestFigure::placeJoint(hip, OxVec3(0, 1, 0));
    OxBone* chest = bone(hip, QStringLiteral("chest"));
    FbxTestFigure::placeJoint(chest, OxVec3(0, 2, 0));
    OxBone* head = bone(chest, QStringLiteral("head"));
    FbxTestFigure::placeJoint(head, OxVec3(0.5f, 3, 0));
    // The same vertex goes through chains of one, two and three bones. With unit scales the
    // offsets of each chain must cancel, so an error in a single link shows at that bone and at
    // those below it.
    for (OxBone* placed : {hip, chest, head}) {
        OxPolyMesh mesh;
        mesh.addVertex(OxVec3(0.5f, 2.5f, 1));
        placeInFigureSpace(mesh, placed->getObject(), true);
        expectNear(mesh.getVertex(0), OxVec3(0.5f, 2.5f, 1));
        expectNear(figureSpaceOrigin(placed), placed->getOrigin());
    }
}

TEST_F(FbxFigureSpace, aConformingBoneUnderItsFigureTakesTheFollowedBonesPlacement)
{
    OxBone* thigh = bone(figure(QStringLiteral("Fig")), QStringLiteral("thigh"));
    thigh->setOffsetB(OxVec3(0, 0, 1));
    thigh->getYScaleControl()->setValue(3.0f);
    OxBone* trouser = bone(figure(QStringLiteral("Trousers")), QStringLiteral("thigh"));
    trouser->setFollowBone(thigh);
    // The trouser bone gets a scale but no offset, so the -1 expected in z can only stem from the
    // thigh's offset B. The scales lie on different axes, which keeps the two contributions apart
    // in the product.
    trouser->getXScaleControl()->setValue(2.0f);
    OxVec3 v;
    OxMatrix3 m;
    boneFigureTransform(trouser, v, m);
    expectNear(v, OxVec3(0, 0, -1));
    // Its own scale matrix times the followed bone's local scale.
    const OxMatrix3 expected = OxMatrix3::scaling(OxVec3(2, 1, 1)) * thigh->getBoneLocalScale(0);
    EXPECT_TRUE(m.equals(expected, 1e-6f));
}

TEST_F(FbxFigureSpace, aNullBoneLeavesTheOutputsAndAPlainNodeKeepsItsOrigin)
{
    // Both outputs hold values that no default would give, so a null bone that reset them would be
    // noticed.
    OxVec3 v(1, 2, 3);
    OxMatrix3 m = OxMatrix3::scaling(OxVec3(4, 4, 4));
    boneFigureTransform(nullptr, v, m);
    expectNear(v, OxVec3(1, 2, 3));
    EXPECT_FLOAT_EQ(m(0, 0), 4.0f);
    auto* prop = new OxNode(QStringLiteral("prop"));
    nodes.emplace_back(prop);
    prop->setOrigin(OxVec3(7, 8, 9));
    expectNear(figureSpaceOrigin(prop), OxVec3(7, 8, 9));
}

TEST_F(FbxFigureSpace, aCycleOfFollowLinksEndsAsABoneThatFollowsNone)
{
    OxBone* hip = bone(figure(QStringLiteral("A")), QStringLiteral("hip"));
    OxBone* chest = bone(hip, QStringLiteral("chest"));
    OxBone* otherHip = bone(figure(QStringLiteral("B")), QStringLiteral("hip"));
    OxBone* otherChest = bone(otherHip, QStringLiteral("chest"));
    // The two chests follow each other, so a walk along the follow links alone would never end.
    // Each link also leaves its own figure, whose hip follows nothing.
    chest->setFollowBone(otherChest);
    otherChest->setFollowBone(chest);
    OxVec3 v;
    OxMatrix3 m;
    boneFigureTransform(chest, v, m);
    // Checks that the call returns and yields real numbers, and leaves open which placement comes
    // out.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    OxPolyMesh mesh;
    mesh.addVertex(OxVec3(1, 1, 1));
    // Enters the same cycle from its other bone and through the mesh function, so both ways in are
    // covered.
    placeInFigureSpace(mesh, otherChest->getObject(), false);
    EXPECT_TRUE(std::isfinite(mesh.getVertex(0).x));
}

} // namespace
