// Rigid bodies written for outside readers and read back: values, mass
// frame, material references, shapes, and the inertia only when accurate.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasvalidroundtrip.h"
#include "fcdgeometrybox.h"
#include "fcdgeometrysphere.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsshape.h"
#include "fcdttranslation.h"

namespace {

// The two bodies take opposite paths: the ball has an accurate inertia, a library material and a
// shape given by mass, while the crate has no inertia set, its own material and a shape given by
// density.
TEST(FASWRigidBodyTest, WrittenBodiesAreValidAndReadBackEqual)
{
    FCDocument written;
    FCDPhysicsMaterial* steel = written.GetPhysicsMaterialLibrary()->AddEntity();
    steel->SetDaeId("steel");
    steel->SetName("steel");
    steel->SetStaticFriction(0.6f);
    FCDPhysicsModel* model = written.GetPhysicsModelLibrary()->AddEntity();
    model->SetDaeId("model");
    model->SetName("model");

    // A body with an accurate inertia, a referenced material and a hollow ball.
    FCDPhysicsRigidBody* ball = model->AddRigidBody();
    ball->SetDaeId("ball");
    ball->SetName("Ball");
    FCDPhysicsRigidBodyParameters& ballValues = ball->GetParameters();
    // The dynamic state is held as a float, so a body that is not dynamic has 0.0f.
    ballValues.GetDynamic().Set(0.0f);
    ballValues.GetMass().Set(3.0f);
    ballValues.GetInertia().Set(FMVector3(1, 2, 3));
    // Without this flag the inertia would not be written, and the reader would work out its own
    // value instead of returning (1, 2, 3).
    ballValues.SetInertiaAccurate(true);
    ballValues.GetMassFrameTranslate().Set(FMVector3(0, 1, 0));
    ballValues.GetMassFrameOrientation().Set(FMAngleAxis(FMVector3(0, 0, 1), 30.0f));
    ballValues.GetMaterialBinding().SetPhysicsMaterial(steel);
    FCDPhysicsShape* ballShape = ballValues.AddPhysicsShape();
    ballShape->SetHollow(true);
    ballShape->SetMass(2.0f);
    // CreateAnalyticalGeometry returns the base type, so the cast must match the type constant
    // passed to it. The same holds for AddTransform below.
    static_cast<FCDGeometrySphere*>(ballShape->CreateAnalyticalGeometry(FCDGeometryAnalytical::SPHERE))->SetRadius(0.5f);
    static_cast<FCDTTranslation*>(ballShape->AddTransform(FCDTransform::TRANSLATION))->SetTranslation(FMVector3(0, 0, 2));

    // A body whose inertia is left to the reader, with its own material and a
    // box whose density is the more accurate value.
    FCDPhysicsRigidBody* crate = model->AddRigidBody();
    crate->SetDaeId("crate");
    FCDPhysicsRigidBodyParameters& crateValues = crate->GetParameters();
    crateValues.GetMass().Set(4.0f);
    crateValues.GetMaterialBinding().AddOwnPhysicsMaterial()->SetDaeId("wood");
    FCDPhysicsShape* box = crateValues.AddPhysicsShape();
    box->SetDensity(2.0f);
    box->SetDensityMoreAccurate(true);
    // Half extents of 1 make a cube with sides of 2 and a volume of 8, which the expected mass and
    // inertia below rely on.
    static_cast<FCDGeometryBox*>(box->CreateAnalyticalGeometry(FCDGeometryAnalytical::BOX))->SetHalfExtents(FMVector3(1, 1, 1));

    FCDocument read;
    // The macro stops the test when the helper fails fatally, so nothing below reads from a
    // document that was not filled.
    ASSERT_NO_FATAL_FAILURE(ExpectValidRoundTrip(written, "bodies.dae", read));
    const FCDPhysicsModel* backModel = read.GetPhysicsModelLibrary()->GetEntity(0);
    // Guards the indexes 0 and 1 used below; the bodies must also keep the order in which they
    // were added.
    ASSERT_EQ(backModel->GetRigidBodyCount(), 2u);

    const FCDPhysicsRigidBody* backBall = backModel->GetRigidBody(0);
    EXPECT_EQ(backBall->GetDaeId(), "ball");
    EXPECT_EQ(backBall->GetName(), "Ball");
    const FCDPhysicsRigidBodyParameters& ballBack = backBall->GetParameters();
    EXPECT_FLOAT_EQ(ballBack.GetDynamic().Get(), 0.0f);
    EXPECT_FLOAT_EQ(ballBack.GetMass().Get(), 3.0f);
    EXPECT_EQ(ballBack.GetInertia().Get(), FMVector3(1, 2, 3));
    EXPECT_TRUE(ballBack.IsInertiaAccurate());
    EXPECT_EQ(ballBack.GetMassFrameTranslate().Get(), FMVector3(0, 1, 0));
    EXPECT_EQ(ballBack.GetMassFrameOrientation().Get(), FMAngleAxis(FMVector3(0, 0, 1), 30.0f));
    // Compares pointers: the reference must lead to the material held by the read document, not to
    // a copy with equal values.
    EXPECT_EQ(ballBack.GetMaterialBinding().GetPhysicsMaterial(), read.FindPhysicsMaterial("steel"));
    ASSERT_EQ(ballBack.GetPhysicsShapeCount(), 1u);
    const FCDPhysicsShape* ballShapeBack = ballBack.GetPhysicsShape(0);
    EXPECT_TRUE(ballShapeBack->IsHollow());
    EXPECT_FLOAT_EQ(ballShapeBack->GetMass(), 2.0f);
    ASSERT_NE(ballShapeBack->GetAnalyticalGeometry(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<const FCDGeometrySphere*>(ballShapeBack->GetAnalyticalGeometry())->GetRadius(), 0.5f);
    ASSERT_EQ(ballShapeBack->GetTransformCount(), 1u);
    EXPECT_EQ(static_cast<const FCDTTranslation*>(ballShapeBack->GetTransform(0))->GetTranslation(), FMVector3(0, 0, 2));

    const FCDPhysicsRigidBodyParameters& crateBack = backModel->GetRigidBody(1)->GetParameters();
    EXPECT_FLOAT_EQ(crateBack.GetMass().Get(), 4.0f);
    // Not written, so worked out again from the box.
    const float inertia = 0.4f * 4.0f * std::pow(8.0f * 0.75f / 3.1415927f, 2.0f / 3.0f);
    // The expected value is that of a solid ball with the box's volume: r cubed is 8 * 0.75 / pi,
    // about 1.91, so r squared is about 1.54 and 0.4 * 4 * 1.54 gives about 2.46. The 4 is the
    // body's mass, not the shape's 16.
    EXPECT_FLOAT_EQ(crateBack.GetInertia().Get().x, inertia);
    // A worked out inertia does not count as accurate, so it would be left out again if this
    // document were written.
    EXPECT_FALSE(crateBack.IsInertiaAccurate());
    ASSERT_TRUE(crateBack.GetMaterialBinding().OwnsPhysicsMaterial());
    EXPECT_EQ(crateBack.GetMaterialBinding().GetPhysicsMaterial()->GetDaeId(), "wood");
    ASSERT_EQ(crateBack.GetPhysicsShapeCount(), 1u);
    const FCDPhysicsShape* boxBack = crateBack.GetPhysicsShape(0);
    EXPECT_FALSE(boxBack->IsHollow());
    EXPECT_FLOAT_EQ(boxBack->GetDensity(), 2.0f);
    EXPECT_TRUE(boxBack->IsDensityMoreAccurate());
    // Density 2 times volume 8. The shape's mass follows from its density and stays apart from the
    // body's own mass of 4.
    EXPECT_FLOAT_EQ(boxBack->GetMass(), 16.0f);
}

} // namespace
