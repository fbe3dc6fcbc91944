// A whole physics document written for outside readers and read back: two
// rigid bodies joined by a constraint, instanced in a physics scene and bound
// to nodes of the visual scene.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasvalidroundtrip.h"
#include "fcdentityreference.h"
#include "fcdgeometrybox.h"
#include "fcdgeometrysphere.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"
#include "fcdphysicsscene.h"
#include "fcdphysicsshape.h"
#include "fcdscenenode.h"
#include "fcdtrotation.h"
#include "fcdttranslation.h"
#include "oxcolladacompare.h"

namespace {

// Adds a body with the settings both bodies share; only id, material and mass differ. The shape is
// left to the caller, since each body gets another kind.
FCDPhysicsRigidBody* AddRoundTripBody(FCDPhysicsModel* model, const char* id, FCDPhysicsMaterial* material, float mass)
{
    FCDPhysicsRigidBody* body = model->AddRigidBody();
    body->SetDaeId(id);
    FCDPhysicsRigidBodyParameters& values = body->GetParameters();
    values.GetMass().Set(mass);
    // The inertia is given outright and marked as accurate, and the test expects to read back the
    // same (1, 1, 1).
    values.GetInertia().Set(FMVector3(1, 1, 1));
    values.SetInertiaAccurate(true);
    values.GetMaterialBinding().SetPhysicsMaterial(material);
    return body;
}

// The document of the round trip; its parts are found again by id.
void BuildPhysicsRoundTripDocument(FCDocument& document)
{
    // Made first, because the bodies below bind to it by pointer. Its dynamic friction is not set
    // and keeps its initial value.
    FCDPhysicsMaterial* steel = document.GetPhysicsMaterialLibrary()->AddEntity();
    steel->SetDaeId("steel");
    steel->SetName("steel");
    steel->SetStaticFriction(0.6f);
    steel->SetRestitution(0.2f);

    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    model->SetDaeId("model");
    model->SetName("model");
    FCDPhysicsRigidBody* ball = AddRoundTripBody(model, "ball", steel, 2);
    // The cast relies on the requested type: SPHERE here and BOX below decide which class is
    // created, so the enum value and the cast must be changed together.
    static_cast<FCDGeometrySphere*>(
        ball->GetParameters().AddPhysicsShape()->CreateAnalyticalGeometry(FCDGeometryAnalytical::SPHERE))
        ->SetRadius(0.5f);
    FCDPhysicsRigidBody* crate = AddRoundTripBody(model, "crate", steel, 3);
    static_cast<FCDGeometryBox*>(crate->GetParameters().AddPhysicsShape()->CreateAnalyticalGeometry(FCDGeometryAnalytical::BOX))
        ->SetHalfExtents(FMVector3(1, 2, 3));

    // The hinge joins the two bodies made above. Each side gets a transform of another kind, so
    // reference and target cannot be mistaken for each other after reading.
    FCDPhysicsRigidConstraint* hinge = model->AddRigidConstraint();
    hinge->SetDaeId("hinge");
    hinge->SetName("Hinge");
    hinge->SetReferenceRigidBody(ball);
    static_cast<FCDTTranslation*>(hinge->AddReferenceTransform(FCDTransform::TRANSLATION))->SetTranslation(FMVector3(0, 1, 0));
    hinge->SetTargetRigidBody(crate);
    static_cast<FCDTRotation*>(hinge->AddTargetTransform(FCDTransform::ROTATION))
        ->SetAngleAxis(FMAngleAxis(FMVector3(0, 0, 1), 45));
    hinge->GetInterpenetrate().Set(1.0f);
    // Every axis has its own limit, which makes a swapped component or a min and max exchanged
    // visible.
    hinge->SetLimitsSCTMin(FMVector3(-10, -20, -30));
    hinge->SetLimitsSCTMax(FMVector3(10, 20, 30));
    hinge->SetLimitsLinearMin(FMVector3(-1, 0, 0));
    hinge->SetLimitsLinearMax(FMVector3(1, 0, 0));
    // The order is stiffness, damping, target value, as the checks after reading show: 5, 0.5 and
    // 0.25. The angular spring uses other numbers, so the two springs cannot be confused either.
    hinge->SetSpringLinear({5, 0.5f, 0.25f});
    hinge->SetSpringAngular({7, 0.75f, 90});

    // The nodes must exist before the physics scene is built, since the body instances look them
    // up by id.
    FCDSceneNode* visual = document.GetVisualSceneLibrary()->AddEntity();
    visual->SetDaeId("visual");
    visual->SetName("visual");
    visual->AddChildNode()->SetDaeId("ballNode");
    visual->AddChildNode()->SetDaeId("crateNode");
    document.GetVisualSceneRootReference()->SetEntity(visual);

    FCDPhysicsScene* world = document.GetPhysicsSceneLibrary()->AddEntity();
    world->SetDaeId("world");
    world->SetName("world");
    world->SetGravity(FMVector3(0, 0, -10));
    world->SetTimestep(0.02f);
    // Instances refer to the model and its parts by the pointers made above, so the model has to
    // be complete at this point.
    FCDPhysicsModelInstance* instance = world->AddPhysicsModelInstance(model);
    instance->SetWantedSubId("placed");
    // Stored before the bodies; written after them.
    instance->AddRigidConstraintInstance(hinge)->SetWantedSubId("hingeInstance");
    FCDPhysicsRigidBodyInstance* ballInstance = instance->AddRigidBodyInstance(ball);
    ballInstance->SetTargetNode(document.FindSceneNode("ballNode"));
    // Velocities are set on the ball's instance alone; they belong to the instance, not to the
    // body it places.
    ballInstance->GetVelocity().Set(FMVector3(1, 0, 0));
    ballInstance->GetAngularVelocity().Set(FMVector3(0, 2, 0));
    instance->AddRigidBodyInstance(crate)->SetTargetNode(document.FindSceneNode("crateNode"));
    // The reference makes the document instance the physics scene; adding it to the library alone
    // would leave the instance count checked below at zero.
    document.AddPhysicsSceneInstanceReference()->SetEntity(world);
}

TEST(FASPhysicsRoundTripTest, APhysicsDocumentIsValidAndReadBackEqual)
{
    FCDocument written;
    BuildPhysicsRoundTripDocument(written);
    FCDocument read;
    // Stops here if writing, validating or reading fails, as everything below depends on the read
    // document.
    ASSERT_NO_FATAL_FAILURE(ExpectValidRoundTrip(written, "physics.dae", read));

    const FCDPhysicsModel* model = read.FindPhysicsModel("model");
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetRigidBodyCount(), 2u);
    ASSERT_EQ(model->GetRigidConstraintCount(), 1u);
    // The ids given with SetDaeId come back as sub-ids within the model, so the bodies are looked
    // up by sid; the same holds for the hinge below.
    FCDPhysicsRigidBody* ball = model->FindRigidBodyFromSid("ball");
    FCDPhysicsRigidBody* crate = model->FindRigidBodyFromSid("crate");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(crate, nullptr);
    // Pointers are compared with objects of the read document, never with those of the written
    // one. That proves the reference was resolved to the one shared material and not to a copy.
    EXPECT_EQ(ball->GetParameters().GetMaterialBinding().GetPhysicsMaterial(), read.FindPhysicsMaterial("steel"));
    EXPECT_EQ(crate->GetParameters().GetPhysicsShape(0)->GetAnalyticalGeometry()->GetAnalyticalType(),
              FCDGeometryAnalytical::BOX);

    FCDPhysicsRigidConstraint* hinge = model->GetRigidConstraint(0);
    EXPECT_EQ(hinge->GetSubId(), "hinge");
    EXPECT_EQ(hinge->GetName(), "Hinge");
    EXPECT_EQ(hinge->GetReferenceAttachment().rigidBody, ball);
    EXPECT_EQ(hinge->GetTargetAttachment().rigidBody, crate);
    // The sizes are checked before the first transform is taken and cast to the class that was
    // added on that side.
    ASSERT_EQ(hinge->GetReferenceAttachment().transforms.size(), 1u);
    EXPECT_EQ(static_cast<const FCDTTranslation*>(hinge->GetReferenceAttachment().transforms.at(0))->GetTranslation(),
              FMVector3(0, 1, 0));
    ASSERT_EQ(hinge->GetTargetAttachment().transforms.size(), 1u);
    EXPECT_EQ(static_cast<const FCDTRotation*>(hinge->GetTargetAttachment().transforms.at(0))->GetAngleAxis(),
              FMAngleAxis(FMVector3(0, 0, 1), 45));
    // Never set while building: the value 1 is what a new constraint has, and it must survive the
    // trip as well.
    EXPECT_FLOAT_EQ(hinge->GetEnabled().Get(), 1);
    EXPECT_FLOAT_EQ(hinge->GetInterpenetrate().Get(), 1);
    EXPECT_EQ(hinge->GetLimitsSCTMin(), FMVector3(-10, -20, -30));
    EXPECT_EQ(hinge->GetLimitsSCTMax(), FMVector3(10, 20, 30));
    EXPECT_EQ(hinge->GetLimitsLinearMin(), FMVector3(-1, 0, 0));
    EXPECT_EQ(hinge->GetLimitsLinearMax(), FMVector3(1, 0, 0));
    EXPECT_FLOAT_EQ(hinge->GetSpringLinear().stiffness, 5);
    EXPECT_FLOAT_EQ(hinge->GetSpringLinear().damping, 0.5f);
    EXPECT_FLOAT_EQ(hinge->GetSpringLinear().targetValue, 0.25f);
    EXPECT_FLOAT_EQ(hinge->GetSpringAngular().stiffness, 7);
    EXPECT_FLOAT_EQ(hinge->GetSpringAngular().damping, 0.75f);
    EXPECT_FLOAT_EQ(hinge->GetSpringAngular().targetValue, 90);

    ASSERT_EQ(read.GetPhysicsSceneInstanceCount(), 1u);
    EXPECT_EQ(read.GetPhysicsSceneInstanceReference(0)->GetEntityId(), "world");
    const FCDPhysicsScene* world = read.FindPhysicsScene("world");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetGravity(), FMVector3(0, 0, -10));
    EXPECT_FLOAT_EQ(world->GetTimestep(), 0.02f);
    ASSERT_EQ(world->GetPhysicsModelInstancesCount(), 1u);
    FCDPhysicsModelInstance* instance = world->GetPhysicsModelInstance(0);
    EXPECT_EQ(instance->GetEntity(), model);
    EXPECT_EQ(instance->GetWantedSubId(), "placed");
    // Two bodies and one constraint. The constraint was added first but is expected last, at index
    // 2, because it is written after the bodies.
    ASSERT_EQ(instance->GetInstanceCount(), 3u);
    // The checked cast confirms the kind of instance at each place; a wrong order would give null
    // and end the test at the assertions below.
    auto* ballInstance = dynamic_cast<FCDPhysicsRigidBodyInstance*>(instance->GetInstance(0));
    auto* crateInstance = dynamic_cast<FCDPhysicsRigidBodyInstance*>(instance->GetInstance(1));
    auto* hingeInstance = dynamic_cast<FCDPhysicsRigidConstraintInstance*>(instance->GetInstance(2));
    ASSERT_NE(ballInstance, nullptr);
    ASSERT_NE(crateInstance, nullptr);
    ASSERT_NE(hingeInstance, nullptr);
    EXPECT_EQ(ballInstance->GetRigidBody(), ball);
    EXPECT_EQ(ballInstance->GetTargetNode(), read.FindSceneNode("ballNode"));
    EXPECT_EQ(ballInstance->GetVelocity().Get(), FMVector3(1, 0, 0));
    EXPECT_EQ(ballInstance->GetAngularVelocity().Get(), FMVector3(0, 2, 0));
    // Mass, inertia and material were set on the body only, yet the instance must show them too.
    // The crate's mass of 3 against the ball's 2 tells whether each instance took them from its
    // own body.
    EXPECT_FLOAT_EQ(ballInstance->GetParameters().GetMass().Get(), 2);
    EXPECT_EQ(ballInstance->GetParameters().GetInertia().Get(), FMVector3(1, 1, 1));
    EXPECT_EQ(ballInstance->GetParameters().GetMaterialBinding().GetPhysicsMaterial(), read.FindPhysicsMaterial("steel"));
    EXPECT_EQ(crateInstance->GetRigidBody(), crate);
    EXPECT_EQ(crateInstance->GetTargetNode(), read.FindSceneNode("crateNode"));
    EXPECT_FLOAT_EQ(crateInstance->GetParameters().GetMass().Get(), 3);
    EXPECT_EQ(hingeInstance->GetRigidConstraint(), hinge);
    EXPECT_EQ(hingeInstance->GetWantedSubId(), "hingeInstance");

    // The comparison sees bindings and the instances' own values.
    hinge->SetTargetRigidBody(ball);
    // These changes touch only the read document and come last, since they spoil the values
    // checked above. The hinge now ends at the ball instead of the crate and the ball's velocity
    // is zero instead of (1, 0, 0), which makes two differences.
    ballInstance->GetVelocity().Set(FMVector3(0, 0, 0));
    EXPECT_EQ(OxColladaCompare().compare(written, read).size(), 2u);
}

} // namespace
