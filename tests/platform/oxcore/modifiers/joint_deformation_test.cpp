#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include "cylinderpairtest.h"
#include "oxtestvec3.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

using oxtest::cylinder;
using oxtest::CylinderPair;
using oxtest::kHalf;
using oxtest::kRadius;
using oxtest::kSegments;
using oxtest::sphere;

// Spheres of radius 3 and 9 around the joint. The lower bone's own bend and
// the upper bone's bend driven by the lower bone's channel use them; between
// the spheres the share is t = (9 - d) / 6, eased to t^2 (3 - 2t).
TEST_F(CylinderPair, falloffSpheresBoundABendOnBothSidesOfTheJoint)
{
    const OxMatrix4 outer = sphere(OxVec3(0, 10, 0), 9.0f);
    const OxMatrix4 inner = sphere(OxVec3(0, 10, 0), 3.0f);
    auto* own = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
    own->setMatrices(outer, inner, true);
    m_lowerJoint->addJointParam(own);
    auto* driven = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
    driven->setMatrices(outer, inner, true);
    m_upperJoint->addJointParam(driven);
    m_lower->getZRotControl()->setValue(90.0f);

    const float r = 6.0f * kHalf; // 6 from the joint, turned 45 degrees
    expectCases({
        {"lower, inside the inner sphere: a quarter turn", true, OxVec3(2, 11, 0), OxVec3(-1, 12, 0)},
        {"lower, halfway between the spheres: an eighth", true, OxVec3(0, 16, 0), OxVec3(-r, 10 + r, 0)},
        {"lower, outside the outer sphere: unmoved", true, OxVec3(0, 20, 0), OxVec3(0, 20, 0)},
        {"upper, inside the inner sphere: a quarter turn", false, OxVec3(2, 9, 0), OxVec3(1, 12, 0)},
        {"upper, halfway between the spheres: an eighth", false, OxVec3(0, 4, 0), OxVec3(r, 10 - r, 0)},
        {"upper, outside the outer sphere: unmoved", false, OxVec3(2, 0, 0), OxVec3(2, 0, 0)},
        {"upper, outside the outer sphere on the axis: unmoved", false, OxVec3(0, 0, 0), OxVec3(0, 0, 0)},
    });
}

// A quarter bend: a vertex level with the joint takes half of it after its
// bulge moved it out by factor x 2 (its distance) x 1/4 (share x rest) x 1/2
// (90 of 180 degrees).
TEST_F(CylinderPair, bulgesPushTheBlendZoneOutBeforeItTurns)
{
    OxPoserBendParam* bend = addLowerBend();
    bend->setApplyBulges(true);
    bend->setPosLeftBulge(2.0f * OxPoserBendParam::kBulgeUnit);
    bend->setPosRightBulge(-1.0f * OxPoserBendParam::kBulgeUnit);
    bend->setNegLeftBulge(4.0f * OxPoserBendParam::kBulgeUnit);
    bend->setNegRightBulge(0.0f);

    m_lower->getZRotControl()->setValue(90.0f);
    expectCases({
        // Left (-X, positive angles): out by 0.5 to 2.5, then an eighth turn.
        {"left bulge", true, OxVec3(-2, 10, 0), OxVec3(-2.5f * kHalf, 10 - 2.5f * kHalf, 0)},
        // Right (+X): in by 0.25 to 1.75, then an eighth turn.
        {"negative right bulge", true, OxVec3(2, 10, 0), OxVec3(1.75f * kHalf, 10 + 1.75f * kHalf, 0)},
        {"on the bone: no bulge, full turn", true, OxVec3(0, 15, 0), OxVec3(-5, 10, 0)},
    });

    m_lower->getZRotControl()->setValue(-90.0f);
    expectCases({
        {"negative left bulge", true, OxVec3(-2, 10, 0), OxVec3(-3 * kHalf, 10 + 3 * kHalf, 0)},
        {"no negative right bulge", true, OxVec3(2, 10, 0), OxVec3(2 * kHalf, 10 - 2 * kHalf, 0)},
    });

    bend->setApplyBulges(false);
    expectCases({{"bulges off", true, OxVec3(-2, 10, 0), OxVec3(-2 * kHalf, 10 + 2 * kHalf, 0)}});
}

// A quarter twist about Y over 2 to 6 above the joint.
TEST_F(CylinderPair, twistSpreadsOverItsRange)
{
    auto* twist = new OxPoserTwistParam(m_lower->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setStart(2.0f);
    twist->setEnd(6.0f);
    twist->setApplyBlend(true);
    m_lowerJoint->addJointParam(twist);
    m_lower->getYRotControl()->setValue(90.0f);
    expectCases({
        {"before the start", true, OxVec3(2, 11, 0), OxVec3(2, 11, 0)},
        {"halfway: an eighth", true, OxVec3(2, 14, 0), OxVec3(2 * kHalf, 14, -2 * kHalf)},
        {"past the end: a quarter", true, OxVec3(2, 17, 0), OxVec3(0, 17, -2)},
    });
    twist->setFlipped(true);
    expectCases({{"flipped: measured downwards, all before the start", true, OxVec3(2, 17, 0), OxVec3(2, 17, 0)}});
}

// Doubling the lower bone's length with its scale spread over 2 to 6 above
// the joint, and faded out again over 8 to 12 (it has no children): a vertex
// at height h above the joint ends at 10 + integral of the scale up to h.
TEST_F(CylinderPair, smoothScalingKeepsThePartJoined)
{
    auto* smooth = new OxPoserSmoothScale(nullptr, OxPoserJointParam::YAxis);
    smooth->setSmoothZones(2.0f, 6.0f, 8.0f, 12.0f);
    m_lowerJoint->addJointParam(smooth);
    m_lower->getYScaleControl()->setValue(2.0f);
    expectCases({
        {"at the joint: unscaled", true, OxVec3(2, 10, 0), OxVec3(2, 10, 0)},
        {"before the zone", true, OxVec3(2, 11, 0), OxVec3(2, 11, 0)},
        // Share 0.5, scale 1.5 about the joint.
        {"inside the zone", true, OxVec3(2, 14, 0), OxVec3(2, 16, 0)},
        {"full scale", true, OxVec3(2, 17, 0), OxVec3(2, 24, 0)},
        // Share 1 - 1/4 at 9 above the joint.
        {"fading out", true, OxVec3(2, 19, 0), OxVec3(2, 10 + 9 * 1.75f, 0)},
    });

    // A bone with children passes its scale on whole, so it keeps it up to its end.
    auto* upperSmooth = new OxPoserSmoothScale(nullptr, OxPoserJointParam::YAxis);
    upperSmooth->setSmoothZones(0.0f, 4.0f, 6.0f, 8.0f);
    m_upperJoint->addJointParam(upperSmooth);
    smooth->setApplyZones(false);
    m_lower->getYScaleControl()->setValue(1.0f);
    m_upper->getYScaleControl()->setValue(2.0f);
    expectCases({
        {"upper at its root", false, OxVec3(2, 0, 0), OxVec3(2, 0, 0)},
        {"upper at its end", false, OxVec3(2, 10, 0), OxVec3(2, 20, 0)},
        {"lower at the seam", true, OxVec3(2, 10, 0), OxVec3(2, 20, 0)},
    });
}

TEST_F(CylinderPair, weldedSeamVerticesStayTogether)
{
    addLowerBend();
    m_lower->getZRotControl()->setValue(60.0f);
    m_upper->getXRotControl()->setValue(20.0f);
    const OxVec3 seam(2, 10, 0);
    // Unwelded, the lower ring takes half the bend and leaves the upper one.
    EXPECT_GT((posed(m_lower, seam) - posed(m_upper, seam)).length(), 0.5f);

    m_figure->addWeld(new OxWeld(m_lower, m_upper));
    std::unique_ptr<OxVertexMesh> upper(OxGeomEvaluator::evaluate(*m_upper, 0));
    std::unique_ptr<OxVertexMesh> lower(OxGeomEvaluator::evaluate(*m_lower, 0));
    // The seam ring is the upper cylinder's last ring and the lower one's first.
    const int ring = kSegments + 1;
    const int upperSeam = 10 * ring;
    for (int i = 0; i < ring; ++i)
        oxtest::expectNear(lower->getVertex(i), upper->getVertex(upperSeam + i), 1e-4f);
    // Above the seam the lower cylinder still bends.
    EXPECT_GT((lower->getVertex(2 * ring) - upper->getVertex(upperSeam)).length(), 1.5f);
}

TEST_F(CylinderPair, bendingOffMovesTheMeshWithTheBone)
{
    addLowerBend();
    m_lowerJoint->setBending(false);
    m_lower->getZRotControl()->setValue(90.0f);
    expectCases({{"level with the joint: a full turn", true, OxVec3(2, 10, 0), OxVec3(0, 12, 0)}});
}

// A large mesh is posed in vertex ranges, some on other threads: every range
// once. The lower mesh repeats one column of rest positions through the blend
// zones over three whole ranges and part of a fourth, so every copy must end
// where the first one did.
TEST_F(CylinderPair, aLargeMeshPosesEveryRangeOnce)
{
    constexpr int kColumn = 97;
    constexpr int kCopies = 300;
    auto* mesh = new OxPolyMesh;
    for (int copy = 0; copy < kCopies; ++copy)
        for (int k = 0; k < kColumn; ++k)
            mesh->addVertex(OxVec3(kRadius * std::cos(float(k)), 10.0f + 0.1f * float(k), kRadius * std::sin(float(k))));
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    m_lower->getObject()->removeAllShapes();
    m_lower->getObject()->addShape(shape);
    OxPoserBendParam* bend = addLowerBend();
    bend->setMatrices(sphere(OxVec3(0, 10, 0), 9.0f), sphere(OxVec3(0, 10, 0), 3.0f), true);
    auto* twist = new OxPoserTwistParam(m_lower->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setStart(1.0f);
    twist->setEnd(8.0f);
    twist->setApplyBlend(true);
    m_lowerJoint->addJointParam(twist);
    m_lower->getZRotControl()->setValue(60.0f);
    m_lower->getYRotControl()->setValue(30.0f);

    std::unique_ptr<OxVertexMesh> posedMesh(OxGeomEvaluator::evaluate(*m_lower, 0));
    ASSERT_EQ(posedMesh->getNumVertices(), kColumn * kCopies);
    int moved = 0;
    for (int k = 0; k < kColumn; ++k)
        moved += (posedMesh->getVertex(k) - mesh->getVertex(k)).length() > 1e-3f;
    EXPECT_GT(moved, kColumn / 2);
    int unlike = 0;
    for (int i = kColumn; i < posedMesh->getNumVertices(); ++i)
        unlike += posedMesh->getVertex(i) != posedMesh->getVertex(i % kColumn);
    EXPECT_EQ(unlike, 0);
}

// Everything that poses the pair (spheres, bulges, twist, smooth scaling, a
// parameter another bone drives, a weld) comes back from a scene file.
TEST_F(CylinderPair, aSavedFigurePosesAlikeWhenLoaded)
{
    OxPoserBendParam* bend = addLowerBend();
    bend->setMatrices(sphere(OxVec3(0, 14, 0), 9.0f), sphere(OxVec3(0, 14, 0), 5.0f), true);
    bend->setApplyBulges(true);
    bend->setPosLeftBulge(OxPoserBendParam::kBulgeUnit);
    auto* driven = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
    driven->setMatrices(sphere(OxVec3(0, 10, 0), 6.0f), sphere(OxVec3(0, 10, 0), 2.0f), true);
    driven->setFlipped(true);
    m_upperJoint->addJointParam(driven);
    auto* twist = new OxPoserTwistParam(m_lower->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setStart(1.0f);
    twist->setEnd(8.0f);
    twist->setApplyBlend(true);
    m_lowerJoint->addJointParam(twist);
    auto* smooth = new OxPoserSmoothScale(nullptr, OxPoserJointParam::XAxis);
    smooth->setSmoothZones(0.0f, 5.0f, 20.0f, 30.0f);
    m_lowerJoint->addJointParam(smooth);
    m_figure->addWeld(new OxWeld(m_lower, m_upper));
    m_lower->getZRotControl()->setValue(70.0f);
    m_lower->getYRotControl()->setValue(-40.0f);
    m_lower->getXScaleControl()->setValue(1.5f);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pair.kys"));
    ASSERT_TRUE(m_scene.saveScene(path)) << m_scene.getLastError().toStdString();
    OxScene loaded;
    ASSERT_EQ(loaded.loadScene(path), OxScene::Ok) << loaded.getLastError().toStdString();
    for (const char* name : {"upper", "lower"}) {
        SCOPED_TRACE(name);
        const OxNode* before = m_scene.findNode(QLatin1String(name));
        const OxNode* after = loaded.findNode(QLatin1String(name));
        ASSERT_TRUE(after);
        std::unique_ptr<OxVertexMesh> expected(OxGeomEvaluator::evaluate(*before, 0));
        std::unique_ptr<OxVertexMesh> actual(OxGeomEvaluator::evaluate(*after, 0));
        ASSERT_EQ(actual->getNumVertices(), expected->getNumVertices());
        for (int i = 0; i < expected->getNumVertices(); ++i)
            oxtest::expectNear(actual->getVertex(i), expected->getVertex(i), 1e-4f);
    }
}

namespace {

// The bend's placement as first written: the vertex's angle from the bone's
// direction by acos, measured per vertex from the bone itself.
struct AnglePlacement {
    bool valid = false;
    float degrees = 0.0f;
    bool positive = true;
    OxVec3 outward;
    float distance = 0.0f;
};

AnglePlacement anglePlacement(const OxVec3& axis, const OxNode& bone, const OxVec3& p)
{
    AnglePlacement place;
    OxVec3 direction = bone.getEndPoint() - bone.getOrigin();
    if (direction.lengthSquared() == 0.0f)
        direction = OxVec3(0, 1, 0);
    auto across = [&axis](const OxVec3& v) { return v - axis * axis.dot(v); };
    OxVec3 dirAcross = across(direction);
    const OxVec3 vAcross = across(p - bone.getOrigin());
    if (dirAcross.lengthSquared() < 1e-12f || vAcross.lengthSquared() < 1e-12f)
        return place;
    dirAcross.normalize();
    place.outward = vAcross - dirAcross * dirAcross.dot(vAcross);
    place.distance = place.outward.length();
    if (place.distance > 0.0f)
        place.outward = place.outward / place.distance;
    const OxVec3 unit = vAcross / vAcross.length();
    place.degrees = float(std::acos(qBound(-1.0f, dirAcross.dot(unit), 1.0f)) * 180.0 / M_PI);
    place.positive = axis.dot(dirAcross.cross(unit)) >= 0.0f;
    place.valid = true;
    return place;
}

float angleRamp(float angle, float full, float none)
{
    full = std::abs(full);
    none = std::abs(none);
    if (angle <= full)
        return 1.0f;
    if (angle >= none || none <= full)
        return 0.0f;
    return (none - angle) / (none - full);
}

} // namespace

// The placement carries the angle's cosine and sine and is made once per
// vertex for share and bulge; on a table of angle sets (negative, past 180,
// a step where both limits meet) and of vertices all around a tilted bone,
// on both sides and along the axis, shares and bulges stay those of the
// angle itself.
TEST(BendPlacement, sharesAndBulgesMatchTheAngleFormula)
{
    OxBone bone(QStringLiteral("tilted"));
    bone.setOrigin(OxVec3(1, 2, 3));
    bone.setEndPoint(OxVec3(2, 6, 3.5f));
    const float angleSets[][4] = {
        {135, 45, 45, 135}, {150, 30, 30, 150}, {-170, -10, 20, 90}, {90, 90, 60, 60}, {200, 190, 0, 180}, {0, 0, 0, 0},
    };
    for (bool flipped : {false, true}) {
        OxPoserBendParam bend(nullptr, OxPoserJointParam::ZAxis);
        bend.setFlipped(flipped);
        bend.setApplyBulges(true);
        bend.setPosLeftBulge(2.0f * OxPoserBendParam::kBulgeUnit);
        bend.setPosRightBulge(-1.0f * OxPoserBendParam::kBulgeUnit);
        bend.setNegLeftBulge(0.5f * OxPoserBendParam::kBulgeUnit);
        bend.setNegRightBulge(3.0f * OxPoserBendParam::kBulgeUnit);
        const OxPoserJointParam::ZoneFrame frame = bend.zoneFrame(bone);
        const OxVec3 axis = bend.zoneAxis(bone);
        const OxVec3 across = frame.across;
        ASSERT_NEAR(across.length(), 1.0f, 1e-6f);
        const OxVec3 side = axis.cross(across);
        for (const float* angles : angleSets) {
            bend.setAngles(angles);
            // Angles of 7.5 + 15k degrees never meet a limit of the table.
            for (int k = 0; k < 24; ++k) {
                const double theta = (7.5 + 15.0 * k) * M_PI / 180.0;
                for (float radius : {0.5f, 3.0f}) {
                    for (float height : {-2.0f, 0.0f, 4.0f}) {
                        const OxVec3 p = frame.origin + across * (radius * float(std::cos(theta))) +
                                         side * (radius * float(std::sin(theta))) + axis * height;
                        SCOPED_TRACE(testing::Message() << "flipped " << flipped << " angles " << angles[0] << ' ' << angles[1]
                                                        << ' ' << angles[2] << ' ' << angles[3] << " at " << 7.5 + 15.0 * k
                                                        << " degrees, radius " << radius << " height " << height);
                        const AnglePlacement expected = anglePlacement(axis, bone, p);
                        ASSERT_TRUE(expected.valid);
                        const float share = expected.positive ? angleRamp(expected.degrees, angles[2], angles[3])
                                                              : angleRamp(expected.degrees, angles[1], angles[0]);
                        EXPECT_NEAR(bend.weight(frame, p), share, 1e-5f);
                        const OxPoserBendParam::Placement place = OxPoserBendParam::place(frame, p);
                        EXPECT_EQ(place.positive, expected.positive);
                        for (float degrees : {30.0f, -90.0f}) {
                            const int index = (degrees > 0.0f ? 0 : 2) + (expected.positive ? 0 : 1);
                            const float bulges[] = {2.0f, -1.0f, 0.5f, 3.0f};
                            const OxVec3 bulge =
                                expected.outward * (bulges[index] * expected.distance * 0.25f * std::abs(degrees) / 180.0f);
                            oxtest::expectNear(bend.bulgeOffset(place, 0.5f, degrees), bulge, 1e-5f);
                        }
                    }
                }
            }
        }
        // On the axis a vertex has no angle: the whole share, no bulge.
        EXPECT_FALSE(OxPoserBendParam::place(frame, frame.origin + axis * 2.0f).valid);
        EXPECT_EQ(bend.weight(frame, frame.origin + axis * 2.0f), 1.0f);
    }
}
