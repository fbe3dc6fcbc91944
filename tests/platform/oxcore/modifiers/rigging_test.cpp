// Rigging values of joints and bones are properties: a link that drives one
// bends the mesh exactly as the value set directly does.
#include "cylinderpairtest.h"

#include "oxerclink.h"
#include "oxposerjointsphere.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxquat.h"
#include "oxrotationorder.h"

#include <QtMath>
#include <functional>

namespace {

using oxtest::CylinderPair;
using oxtest::sphere;

// Adds to the cylinder pair a lower bend on which each value in kRigCases makes a visible
// difference, and a dial on the figure that can drive any of them.
class RiggedPair : public CylinderPair {
protected:
    void SetUp() override
    {
        CylinderPair::SetUp();
        m_bend = addLowerBend();
        // Without bulges switched on, the left bulge case would leave the mesh unchanged and fail
        // its check that the value reaches the mesh.
        m_bend->setApplyBulges(true);
        m_bend->setMatrices(sphere(OxVec3(0, 10, 0), 9.0f), sphere(OxVec3(0, 10, 0), 3.0f), true);
        // The bend must not be zero, or there would be nothing for angles, spheres and bulges to
        // share out. It is positive because the bulge case sets the positive left bulge.
        m_lower->getZRotControl()->setValue(60.0f);
        m_dial = new OxFloatProperty(QStringLiteral("dial"), false, true, 0.0f);
        m_figure->addProperty(m_dial);
    }

    std::vector<OxVec3> lowerMesh() const
    {
        // The evaluated mesh belongs to the caller and is freed on return, so the positions are
        // copied out. Each call evaluates afresh, and the vectors can be compared whole with ==.
        std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*m_lower, 0));
        return mesh->getVertices().toStdVector();
    }

    OxPoserBendParam* m_bend = nullptr;
    OxFloatProperty* m_dial = nullptr;
};

struct RigCase {
    const char* what;
    // A getter rather than a pointer: the table is built once, while the bone and the bend exist
    // only after SetUp has run.
    std::function<OxFloatProperty*(OxBone* lower, OxPoserBendParam* bend)> property;
    // In the property's own unit, so an angle is given in radians and a bulge in multiples of
    // kBulgeUnit.
    double value;
};

const RigCase kRigCases[] = {
    {"the bend's static A angle, in radians", [](OxBone*, OxPoserBendParam* b) { return b->getAngleControl(0); },
     qDegreesToRadians(70.0)},
    {"the positive left bulge", [](OxBone*, OxPoserBendParam* b) { return b->getBulgeControl(0); },
     3.0 * OxPoserBendParam::kBulgeUnit},
    {"the dynamic sphere's X translation", [](OxBone*, OxPoserBendParam* b) { return b->getDynamicSphere()->getXTransControl(); },
     2.5},
    {"the bone's origin X", [](OxBone* lower, OxPoserBendParam*) { return lower->getFrameControl(OxNode::FrameOrigin, 0); }, 1.5},
};

TEST_F(RiggedPair, aLinkDrivingARiggingValueBendsAsTheValueSetDirectly)
{
    // Each case takes four meshes: untouched, set directly, linked, and restored. The cases share
    // one fixture, so each must leave the pair as it found it.
    for (const RigCase& c : kRigCases) {
        SCOPED_TRACE(c.what);
        OxFloatProperty* property = c.property(m_lower, m_bend);
        const double original = property->getRawValue();
        const std::vector<OxVec3> before = lowerMesh();
        property->setDoubleValue(c.value);
        const std::vector<OxVec3> direct = lowerMesh();
        // Guards the comparison below: a value that never reached the mesh would make the direct
        // and the linked mesh agree for nothing.
        EXPECT_NE(direct, before) << "the value must reach the mesh";

        // The link is made first and its driver turned up after, so that the
        // joint has to follow the driver's change.
        property->setDoubleValue(0.0);
        m_dial->setValue(0.0f);
        // With the base value at 0, the link alone supplies the value: for the sphere case, dial 1
        // x factor 2.5 + 0 = 2.5, the same as the direct setting.
        ASSERT_TRUE(property->insertController(new OxERCLink(OxERCLink::DeltaAdd, m_dial, float(c.value), 0.0f)));
        m_dial->setValue(1.0f);
        const std::vector<OxVec3> linked = lowerMesh();
        // Must hold before the loop, which indexes both vectors by the size of one.
        ASSERT_EQ(linked.size(), direct.size());
        for (size_t i = 0; i < linked.size(); ++i)
            oxtest::expectNear(linked[i], direct[i], 1e-5f);

        // The link goes before the value is restored, because the dial still stands at 1 and would
        // add its share to the original. The comparison is exact: nothing of the link may remain.
        property->removeAllControllers();
        property->setDoubleValue(original);
        EXPECT_EQ(lowerMesh(), before);
    }
}

// A rigging value linked to an animated dial follows the scene's time.
TEST_F(RiggedPair, aRiggingValueLinkedToAnAnimatedDialFollowsTheTime)
{
    // The test moves the time of oxScene, so the starting time is kept here and set again at the
    // end.
    const int start = oxScene->getTime();
    auto* dial = new OxFloatProperty(QStringLiteral("animated"), true, true, 0.0f);
    m_figure->addProperty(dial);
    dial->setValue(0, 0.0f);
    dial->setValue(4800, 1.0f);
    OxFloatProperty* sphereX = m_bend->getDynamicSphere()->getXTransControl();
    oxScene->setTime(0);
    // Both reference meshes are taken before the link exists, with the sphere at 0 and at 2.5. The
    // linked sphere must match the first at time 0 (0 x 2.5) and the second at time 4800 (1 x
    // 2.5).
    const std::vector<OxVec3> still = lowerMesh();
    sphereX->setValue(2.5f);
    const std::vector<OxVec3> moved = lowerMesh();
    sphereX->setValue(0.0f);
    ASSERT_TRUE(sphereX->insertController(new OxERCLink(OxERCLink::DeltaAdd, dial, 2.5f, 0.0f)));
    EXPECT_EQ(lowerMesh(), still);
    // Only the time changes between the two linked meshes. No property is set, so the joint has to
    // notice the new time by itself.
    oxScene->setTime(4800);
    const std::vector<OxVec3> later = lowerMesh();
    for (size_t i = 0; i < later.size(); ++i)
        oxtest::expectNear(later[i], moved[i], 1e-5f);
    oxScene->setTime(start);
}

TEST(RiggingProperties, eachKindListsItsPrivateRiggingValuesAndTheSpheresOnRequest)
{
    OxPoserBendParam bend;
    OxPoserTwistParam twist;
    OxPoserSmoothScale smooth;
    // The names are compared as lists, so their order counts as well.
    const struct {
        OxPoserJointParam* param;
        QStringList names;
    } kinds[] = {
        {&bend, {"staticA", "dynamicB", "dynamicC", "staticD", "posLeftBulge", "posRightBulge", "negLeftBulge", "negRightBulge"}},
        {&twist, {"twistStart", "twistEnd"}},
        {&smooth, {"lowStart", "lowEnd", "highStart", "highEnd"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.param->className().toStdString());
        QList<OxProperty*> list;
        kind.param->getRiggingProperties(list, false);
        QStringList names;
        for (OxProperty* property : list) {
            names << property->getName();
            EXPECT_TRUE(property->isRigProperty());
            EXPECT_EQ(kind.param->findPrivateProperty(property->getName()), property);
        }
        EXPECT_EQ(names, kind.names);
        // Rigging values stay out of the ordinary property list; they are reached through
        // getRiggingProperties or findPrivateProperty.
        EXPECT_TRUE(kind.param->propertyList().isEmpty());
        QList<OxProperty*> withSpheres;
        kind.param->getRiggingProperties(withSpheres, true);
        // Two spheres with ten controls each. They follow the parameter's own values, the dynamic
        // sphere first, from its X translation, and the static one last, ending with its Z
        // rotation.
        ASSERT_EQ(withSpheres.size(), list.size() + 20);
        EXPECT_EQ(withSpheres.at(list.size()), kind.param->getDynamicSphere()->getXTransControl());
        EXPECT_EQ(withSpheres.last(), kind.param->getStaticSphere()->getZRotControl());
    }
}

TEST(RiggingProperties, bendAnglesAreHeldInRadiansAndReadInDegrees)
{
    OxPoserBendParam bend;
    // Given in the order static A, dynamic B, dynamic C, static D, which is also the index order
    // of getAngleControl.
    bend.setAngles(-10.0f, 45.0f, 100.0f, 180.0f);
    EXPECT_DOUBLE_EQ(bend.getAngleControl(0)->getDoubleValue(), qDegreesToRadians(-10.0));
    EXPECT_DOUBLE_EQ(bend.getAngleControl(3)->getDoubleValue(), M_PI);
    // Exact comparisons: the radians are held in double precision, so converting back and
    // narrowing to float gives the very degrees that were set.
    EXPECT_EQ(bend.getStaticA(), -10.0f);
    EXPECT_EQ(bend.getDynamicB(), 45.0f);
    EXPECT_EQ(bend.getDynamicC(), 100.0f);
    EXPECT_EQ(bend.getStaticD(), 180.0f);
    // The other direction: a value written through the control, as a link would do, shows in the
    // getter, pi / 6 as 30 degrees.
    bend.getAngleControl(1)->setDoubleValue(M_PI / 6);
    EXPECT_FLOAT_EQ(bend.getDynamicB(), 30.0f);
}

// Builds the expected matrix independently of the sphere's controls. The factors must stay in this
// order, scale, rotation, translation, to match what the controls compose.
OxMatrix4 composed(const OxVec3& scale, const OxVec3& degrees, const OxVec3& translation)
{
    OxQuat turn;
    turn.setValue(OxRotationOrder(OxRotationOrder::XYZ),
                  OxVec3(qDegreesToRadians(degrees.x), qDegreesToRadians(degrees.y), qDegreesToRadians(degrees.z)));
    return OxMatrix4::scaling(scale) * OxMatrix4::rotation(turn) * OxMatrix4::translation(translation);
}

TEST(JointSphere, theTenControlsRecomposeTheMatrixTheyWereSetFrom)
{
    // The mirrored case has scales with a negative product (-3 x 1 x 2 = -6). No rotation with
    // positive scales gives such a matrix, so the sign has to survive the split into controls.
    const struct {
        const char* what;
        OxMatrix4 matrix;
    } cases[] = {
        {"identity", OxMatrix4()},
        {"a round sphere off the origin", sphere(OxVec3(1, -2, 3), 4.0f)},
        {"an ellipsoid turned about every axis", composed(OxVec3(2, 5, 0.5f), OxVec3(30, -40, 75), OxVec3(7, 8, -9))},
        {"a mirrored ellipsoid", composed(OxVec3(-3, 1, 2), OxVec3(-60, 10, 120), OxVec3(0, 1, 0))},
    };
    OxPoserBendParam bend;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first matrix is the static one. The dynamic sphere is set to the unit sphere at the
        // origin in every pass, and the checks after the loop start from that.
        bend.setMatrices(c.matrix, sphere(OxVec3(), 1.0f), true);
        EXPECT_TRUE(bend.getStaticMatrix().equals(c.matrix, 1e-5f));
        EXPECT_TRUE(bend.getStaticSphere()->getMatrix().equals(c.matrix, 1e-5f));
        // The size goes into the scales of the single axes; the overall scale stays 1.
        EXPECT_EQ(bend.getStaticSphere()->getScaleControl()->getValue(), 1.0f);
    }

    OxPoserJointSphere* sphereControls = bend.getDynamicSphere();
    sphereControls->getXTransControl()->setValue(5.0f);
    sphereControls->getScaleControl()->setValue(2.0f);
    sphereControls->getZRotControl()->setValue(90.0f);
    // The overall scale multiplies all three axis scales, 1 x 2 each. The rotation control takes
    // degrees, unlike the bend's angle controls.
    EXPECT_TRUE(bend.getDynamicMatrix().equals(composed(OxVec3(2, 2, 2), OxVec3(0, 0, 90), OxVec3(5, 0, 0)), 1e-5f));
}

} // namespace
