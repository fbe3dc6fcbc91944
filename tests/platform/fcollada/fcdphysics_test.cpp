/*
 * Checks the physics side of a document: shapes and their volume and mass, materials, rigid
 * bodies, constraints, models and scenes. Models hold bodies and constraints, bodies hold shapes
 * through their parameters, and a scene or another model refers to a model through instances. Much
 * of the checking concerns what happens to such references when the thing referred to is replaced
 * or released. Expected volumes are worked out by hand in double precision and compared with a
 * tolerance. The tests build their own documents, and the pointers they hold belong to those
 * documents.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fcdentityinstance.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdgeometrybox.h"
#include "fcdgeometryinstance.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometryplane.h"
#include "fcdgeometrysource.h"
#include "fcdgeometrysphere.h"
#include "fcdgeometrytaperedcapsule.h"
#include "fcdgeometrytaperedcylinder.h"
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
#include "fcdtransform.h"
#include "fuerror.h"

namespace {

constexpr double physicsTestPi = 3.14159265358979323846;

// Builds the chain a shape needs, from model through rigid body and its parameters to the shape,
// and gives the shape a geometry of the wanted kind with default sizes. The caller's document owns
// the whole chain, so the returned pointer must not outlive it.
FCDPhysicsShape* physicsTestShape(FCDocument& document, FCDGeometryAnalytical::Type type)
{
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsShape* shape = model->AddRigidBody()->GetParameters().AddPhysicsShape();
    shape->CreateAnalyticalGeometry(type);
    return shape;
}

// Gives each kind known sizes and compares the volume with a closed formula. The box, for example,
// has full sides of 2, 4 and 6, hence 48, and a plane encloses nothing, hence 0.
TEST(FCDPhysicsShapeTest, VolumeOfEachAnalyticalKind)
{
    struct Case {
        FCDGeometryAnalytical::Type type;
        double volume;
    };
    // Box half extents (1,2,3); sphere radius 2; cylinders height 4, radii
    // (1,2) and (3,4); capsule caps: an ellipsoid of semi-axes rx, rz and
    // (rx + rz) / 2, half of one at each end of a tapered capsule.
    const double pi = physicsTestPi;
    // The cross-section is an ellipse whose two radii change linearly along the height, and the
    // integral of their product is h / 6 * (2 * x1 * z1 + x1 * z2 + x2 * z1 + 2 * x2 * z2). Here
    // the bracket is 4 + 4 + 6 + 24 = 38, so the volume is about 25.33 * pi. With equal radii it
    // falls back to pi * x * z * h.
    const double frustum = pi * 4 / 6 * (2 * 1 * 2 + 1 * 4 + 3 * 2 + 2 * 3 * 4);
    // These are whole ellipsoids: 4 * pi for radii (1, 2) and 56 * pi for (3, 4). The plain
    // capsule adds the first in full, while the tapered one adds half of both, 30 * pi.
    const double caps1 = 4.0 / 3.0 * pi * 1 * 2 * 1.5, caps2 = 4.0 / 3.0 * pi * 3 * 4 * 3.5;
    const std::vector<Case> cases = {
        {FCDGeometryAnalytical::BOX, 48.0},
        {FCDGeometryAnalytical::PLANE, 0.0},
        {FCDGeometryAnalytical::SPHERE, 4.0 / 3.0 * pi * 8},
        {FCDGeometryAnalytical::CYLINDER, pi * 1 * 2 * 4},
        {FCDGeometryAnalytical::CAPSULE, pi * 1 * 2 * 4 + caps1},
        {FCDGeometryAnalytical::TAPERED_CYLINDER, frustum},
        {FCDGeometryAnalytical::TAPERED_CAPSULE, frustum + (caps1 + caps2) / 2},
    };
    for (const Case& c : cases) {
        // A new document for each kind, so no shape or setting carries over from the case before.
        FCDocument document;
        FCDPhysicsShape* shape = physicsTestShape(document, c.type);
        FCDGeometryAnalytical* analytical = shape->GetAnalyticalGeometry();
        ASSERT_NE(analytical, nullptr);
        // The casts are separate tests, not an else chain, because one object may match two of
        // them. A plane matches none and keeps its defaults.
        if (auto* box = dynamic_cast<FCDGeometryBox*>(analytical))
            box->SetHalfExtents(FMVector3(1, 2, 3));
        if (auto* sphere = dynamic_cast<FCDGeometrySphere*>(analytical))
            sphere->SetRadius(2);
        // Tapered cylinders have to match this cast as well: it is where they get height 4 and
        // radii (1, 2), and the next cast adds just the second radii. The capsules below work in
        // the same way.
        if (auto* cylinder = dynamic_cast<FCDGeometryCylinder*>(analytical)) {
            cylinder->SetHeight(4);
            cylinder->SetRadius(FMVector2(1, 2));
        }
        if (auto* cylinder = dynamic_cast<FCDGeometryTaperedCylinder*>(analytical))
            cylinder->SetRadius2(FMVector2(3, 4));
        if (auto* capsule = dynamic_cast<FCDGeometryCapsule*>(analytical)) {
            capsule->SetHeight(4);
            capsule->SetRadius(FMVector2(1, 2));
        }
        if (auto* capsule = dynamic_cast<FCDGeometryTaperedCapsule*>(analytical))
            capsule->SetRadius2(FMVector2(3, 4));
        // The tolerance grows with the volume, since float error does too. The added 1 leaves the
        // plane, whose expected volume is 0, an allowance of 1e-4 instead of none.
        EXPECT_NEAR(shape->CalculateVolume(), c.volume, 1e-4 * (1 + c.volume)) << "kind " << c.type;
    }
}

TEST(FCDPhysicsShapeTest, RoundShapesOfEqualRadiiMatchTheTextbook)
{
    FCDocument document;
    FCDPhysicsShape* shape = physicsTestShape(document, FCDGeometryAnalytical::TAPERED_CAPSULE);
    // The cast holds because the helper was asked for exactly this kind.
    auto* capsule = static_cast<FCDGeometryTaperedCapsule*>(shape->GetAnalyticalGeometry());
    // Equal radii at both ends make the taper vanish. The tapered formula then gives 3 / 6 * (8 +
    // 4 + 4 + 8) = 12, the same as radius squared times height.
    capsule->SetHeight(3);
    capsule->SetRadius(FMVector2(2, 2));
    capsule->SetRadius2(FMVector2(2, 2));
    // A cylinder of radius 2 and height 3 with a ball of radius 2 split over its ends.
    EXPECT_NEAR(shape->CalculateVolume(), physicsTestPi * 4 * 3 + 4.0 / 3.0 * physicsTestPi * 8, 1e-3);
}

TEST(FCDPhysicsShapeTest, MeshShapeTakesTheVolumeOfItsBoundingBox)
{
    FCDocument document;
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    FCDGeometryMesh* mesh = geometry->CreateMesh();
    FCDGeometrySource* positions = mesh->AddVertexSource(FUDaeGeometryInput::POSITION);
    // The three points span -1 to 2 in x, 0 to 3 in y and 0 to 5 in z, giving sides of 3, 3 and 5
    // and a volume of 45. No polygons are added, so the volume has to come from the positions
    // alone.
    positions->SetData({0, 0, 0, 2, 1, 0, -1, 3, 5}, 3);
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsShape* shape = model->AddRigidBody()->GetParameters().AddPhysicsShape();
    shape->CreateGeometryInstance(geometry);
    EXPECT_FLOAT_EQ(shape->CalculateVolume(), 3.0f * 3.0f * 5.0f);
    EXPECT_EQ(shape->GetAnalyticalGeometry(), nullptr);

    shape->CreateAnalyticalGeometry(FCDGeometryAnalytical::PLANE); // replaces the instance
    EXPECT_EQ(shape->GetGeometryInstance(), nullptr);
    EXPECT_EQ(shape->CalculateVolume(), 0.0f);
    // A kind outside the known ones yields null and must leave the current geometry in place, so
    // the plane is still there afterwards.
    EXPECT_EQ(shape->CreateAnalyticalGeometry(FCDGeometryAnalytical::Type(9)), nullptr);
    EXPECT_NE(shape->GetAnalyticalGeometry(), nullptr);
}

// Walks through the precedence of mass and density on one shape. The order of the calls matters,
// because each expectation builds on the values set before it.
TEST(FCDPhysicsShapeTest, MassIsGivenOrDensityTimesVolume)
{
    FCDocument document;
    FCDPhysicsShape* shape = physicsTestShape(document, FCDGeometryAnalytical::BOX); // volume 8
    // With neither mass nor density given, a shape weighs 0. A rigid body in the same situation
    // reports 1.
    EXPECT_EQ(shape->GetMass(), 0.0f);
    shape->SetDensity(2);
    EXPECT_FLOAT_EQ(shape->GetMass(), 16.0f); // no mass given
    shape->SetMass(5);
    EXPECT_FLOAT_EQ(shape->GetMass(), 5.0f); // a given mass is kept
    EXPECT_FLOAT_EQ(shape->GetDensity(), 2.0f);
    // Marking the density as more accurate turns the precedence round: the stored mass of 5 is
    // passed over and 2 * 8 = 16 is returned again.
    shape->SetDensityMoreAccurate(true);
    EXPECT_FLOAT_EQ(shape->GetMass(), 16.0f);
}

// Takes one binding through its states in turn: empty, owning a material, referring to a library
// material, and referring through an instance. GetPhysicsMaterial must give the right answer in
// each of them.
TEST(FCDPhysicsMaterialTest, ValuesAndTheWaysToBindOne)
{
    FCDocument document;
    FCDPhysicsMaterial* library = document.GetPhysicsMaterialLibrary()->AddEntity();
    library->SetStaticFriction(0.5f);
    library->SetDynamicFriction(0.25f);
    library->SetRestitution(0.75f);
    EXPECT_EQ(library->GetType(), FCDEntity::PHYSICS_MATERIAL);
    EXPECT_EQ(library->GetStaticFriction(), 0.5f);
    EXPECT_EQ(library->GetDynamicFriction(), 0.25f);
    EXPECT_EQ(library->GetRestitution(), 0.75f);

    FCDPhysicsShape* shape = physicsTestShape(document, FCDGeometryAnalytical::SPHERE);
    FCDPhysicsMaterialBinding& binding = shape->GetMaterialBinding();
    EXPECT_EQ(binding.GetPhysicsMaterial(), nullptr);
    FCDPhysicsMaterial* owned = binding.AddOwnPhysicsMaterial();
    EXPECT_TRUE(binding.OwnsPhysicsMaterial());
    EXPECT_EQ(binding.GetPhysicsMaterial(), owned);
    // Setting a reference ends the ownership, so the pointer in owned is not used after this line.
    binding.SetPhysicsMaterial(library);
    EXPECT_FALSE(binding.OwnsPhysicsMaterial());
    EXPECT_EQ(binding.GetPhysicsMaterial(), library);
    FCDEntityInstance* instance = binding.AddInstanceMaterial(library);
    EXPECT_EQ(instance->GetEntityType(), FCDEntity::PHYSICS_MATERIAL);
    EXPECT_EQ(binding.GetInstanceMaterial(), instance);
    // The material is now reached through the instance, and the caller sees the same result as
    // with a direct reference.
    EXPECT_EQ(binding.GetPhysicsMaterial(), library);

    // Goes back to a direct reference before the release, so that the check below covers that kind
    // of link.
    binding.SetPhysicsMaterial(library);
    library->Release(); // a referenced material that goes away is forgotten
    EXPECT_EQ(binding.GetPhysicsMaterial(), nullptr);
}

// Pins the values a new body starts with, then checks that changes made through the parameters
// reach the body that holds them.
TEST(FCDPhysicsRigidBodyTest, DefaultsAndChangeNotification)
{
    FCDocument document;
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsRigidBody* body = model->AddRigidBody();
    EXPECT_EQ(body->GetParent(), model);
    EXPECT_EQ(body->GetType(), FCDEntity::PHYSICS_RIGID_BODY);
    FCDPhysicsRigidBodyParameters& parameters = body->GetParameters();
    EXPECT_EQ(parameters.GetDynamic().Get(), 1.0f);
    EXPECT_EQ(parameters.GetMass().Get(), 1.0f); // neither mass nor density given
    EXPECT_EQ(parameters.GetDensity(), 0.0f);
    EXPECT_FALSE(parameters.IsDensityMoreAccurate());
    EXPECT_EQ(parameters.GetInertia().Get(), FMVector3(1, 1, 1));
    EXPECT_FALSE(parameters.IsInertiaAccurate());
    EXPECT_EQ(parameters.GetMassFrameTranslate().Get(), FMVector3());
    EXPECT_EQ(parameters.GetMassFrameOrientation().Get(), FMAngleAxis());

    // Each change of the parameters marks the body changed, even one undone at once.
    const std::vector<void (*)(FCDPhysicsRigidBodyParameters&)> changes = {
        [](FCDPhysicsRigidBodyParameters& p) { p.SetInertiaAccurate(true); },
        [](FCDPhysicsRigidBodyParameters& p) { p.SetInertiaAccurate(false); },
        [](FCDPhysicsRigidBodyParameters& p) { p.GetMass() = 3.0f; },
        [](FCDPhysicsRigidBodyParameters& p) { p.GetInertia() = FMVector3(1, 2, 3); },
        [](FCDPhysicsRigidBodyParameters& p) { p.SetDensity(4); },
        [](FCDPhysicsRigidBodyParameters& p) { p.GetMassFrameOrientation() = FMAngleAxis(FMVector3::YAxis(), 90); },
        [](FCDPhysicsRigidBodyParameters& p) { p.AddPhysicsShape(); },
    };
    // The flag is cleared before every change, so a change that fails to notify the body cannot
    // hide behind an earlier one. Several changes assign through the object a getter returns, so
    // that assignment itself has to report back to the body.
    for (auto change : changes) {
        body->ResetDirtyFlag();
        change(parameters);
        EXPECT_TRUE(body->IsDirty());
    }
    // One shape, because just the last entry of the list adds one.
    EXPECT_EQ(parameters.GetPhysicsShapeCount(), 1u);
}

// Binding takes a snapshot of the body's values: later edits of the body do not reach instances
// already bound, while an instance bound later sees the new values.
TEST(FCDPhysicsRigidBodyTest, InstanceCopiesTheBodyValuesOnceWhenBound)
{
    FCDocument document;
    FCDPhysicsMaterial* material = document.GetPhysicsMaterialLibrary()->AddEntity();
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsRigidBody* body = model->AddRigidBody();
    FCDPhysicsRigidBodyParameters& source = body->GetParameters();
    // These values all differ from the defaults of a new body, so a value left out of the copy
    // would show up below.
    source.GetDynamic() = 0.0f;
    source.GetMass() = 7.0f;
    source.SetDensity(2.0f);
    source.SetDensityMoreAccurate(true);
    source.GetInertia() = FMVector3(1, 2, 3);
    source.SetInertiaAccurate(true);
    source.GetMassFrameTranslate() = FMVector3(4, 5, 6);
    source.GetMassFrameOrientation() = FMAngleAxis(FMVector3::ZAxis(), 30);
    source.GetMaterialBinding().SetPhysicsMaterial(material);
    source.AddPhysicsShape();

    FCDPhysicsScene* scene = document.GetPhysicsSceneLibrary()->AddEntity();
    FCDPhysicsModelInstance* modelInstance = scene->AddPhysicsModelInstance(model);
    FCDPhysicsRigidBodyInstance* instance = modelInstance->AddRigidBodyInstance();
    // The shape and the velocity are set before the body is bound, to show that binding does not
    // wipe what belongs to the instance itself.
    instance->GetParameters().AddPhysicsShape();
    instance->GetVelocity() = FMVector3(1, 0, 0);
    instance->SetRigidBody(body);

    // Despite its name this is a reference to the instance's live parameters. That is why reading
    // it again after the body has changed proves something.
    const FCDPhysicsRigidBodyParameters& copy = instance->GetParameters();
    EXPECT_EQ(instance->GetRigidBody(), body);
    EXPECT_EQ(instance->GetModelInstance(), modelInstance);
    EXPECT_EQ(copy.GetDynamic().Get(), 0.0f);
    EXPECT_EQ(copy.GetMass().Get(), 7.0f);
    EXPECT_EQ(copy.GetDensity(), 2.0f);
    EXPECT_TRUE(copy.IsDensityMoreAccurate());
    EXPECT_EQ(copy.GetInertia().Get(), FMVector3(1, 2, 3));
    EXPECT_TRUE(copy.IsInertiaAccurate());
    EXPECT_EQ(copy.GetMassFrameTranslate().Get(), FMVector3(4, 5, 6));
    EXPECT_EQ(copy.GetMassFrameOrientation().Get(), FMAngleAxis(FMVector3::ZAxis(), 30));
    EXPECT_EQ(copy.GetMaterialBinding().GetPhysicsMaterial(), material);
    EXPECT_FALSE(copy.GetMaterialBinding().OwnsPhysicsMaterial());
    // The body has one shape too, so a result of 2 would mean it had been added to the instance's
    // own.
    EXPECT_EQ(copy.GetPhysicsShapeCount(), 1u); // its own shape; the body's are not copied
    EXPECT_NE(copy.GetPhysicsShape(0), source.GetPhysicsShape(0));
    EXPECT_EQ(instance->GetVelocity().Get(), FMVector3(1, 0, 0));

    // A later change of the body leaves the instance as it was.
    source.GetMass() = 9.0f;
    source.SetInertiaAccurate(false);
    EXPECT_EQ(copy.GetMass().Get(), 7.0f);
    EXPECT_TRUE(copy.IsInertiaAccurate());

    // An owned material of the body is referenced by the copy, never shared ownership.
    FCDPhysicsMaterial* owned = source.GetMaterialBinding().AddOwnPhysicsMaterial();
    // Bound on creation and after the edits, so it picks up mass 9 where the first instance still
    // has 7.
    FCDPhysicsRigidBodyInstance* second = modelInstance->AddRigidBodyInstance(body);
    EXPECT_EQ(second->GetParameters().GetMaterialBinding().GetPhysicsMaterial(), owned);
    EXPECT_FALSE(second->GetParameters().GetMaterialBinding().OwnsPhysicsMaterial());
    EXPECT_EQ(second->GetParameters().GetMass().Get(), 9.0f);
}

TEST(FCDPhysicsRigidBodyTest, InstanceTargetNodeIsForgottenWhenTheNodeGoes)
{
    FCDocument document;
    FCDSceneNode* root = document.GetVisualSceneLibrary()->AddEntity();
    FCDSceneNode* node = root->AddChildNode();
    FCDPhysicsScene* scene = document.GetPhysicsSceneLibrary()->AddEntity();
    FCDPhysicsRigidBodyInstance* instance = scene->AddPhysicsModelInstance()->AddRigidBodyInstance();
    EXPECT_EQ(instance->GetRigidBody(), nullptr);
    // The type is known although no body is bound yet, so it cannot be taken from the referenced
    // entity.
    EXPECT_EQ(instance->GetEntityType(), FCDEntity::PHYSICS_RIGID_BODY);
    instance->SetTargetNode(node);
    EXPECT_EQ(instance->GetTargetNode(), node);
    // The root is the node's sole parent, so removing the node there destroys it. The instance has
    // to drop its pointer by itself.
    root->RemoveChildNode(node);
    EXPECT_EQ(instance->GetTargetNode(), nullptr);
}

// Covers both ends of a constraint. An end is attached to either a node or a body, and setting one
// clears the other.
TEST(FCDPhysicsRigidConstraintTest, AttachmentsLimitsAndSprings)
{
    FCDocument document;
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsRigidBody* body = model->AddRigidBody();
    FCDPhysicsRigidConstraint* constraint = model->AddRigidConstraint();
    EXPECT_EQ(constraint->GetParent(), model);
    EXPECT_EQ(constraint->GetEnabled().Get(), 1.0f);
    EXPECT_EQ(constraint->GetInterpenetrate().Get(), 0.0f);

    FCDSceneNode* node = document.GetVisualSceneLibrary()->AddEntity();
    constraint->SetReferenceNode(node);
    constraint->SetReferenceRigidBody(body); // a body replaces the node
    EXPECT_EQ(constraint->GetReferenceAttachment().rigidBody, body);
    EXPECT_EQ(constraint->GetReferenceAttachment().node, nullptr);
    // The target end goes through the opposite order, with the body first and the node replacing
    // it. Both ends use the same body and node, so a mix-up between the ends would show as well.
    constraint->SetTargetRigidBody(body);
    constraint->SetTargetNode(node);
    EXPECT_EQ(constraint->GetTargetAttachment().rigidBody, nullptr);
    EXPECT_EQ(constraint->GetTargetAttachment().node, node);

    EXPECT_NE(constraint->AddReferenceTransform(FCDTransform::TRANSLATION), nullptr);
    EXPECT_NE(constraint->AddTargetTransform(FCDTransform::ROTATION), nullptr);
    // An attachment takes translations and rotations. A scale is refused with null and not stored,
    // which is why the count below is still 1.
    EXPECT_EQ(constraint->AddTargetTransform(FCDTransform::SCALE), nullptr);
    EXPECT_EQ(constraint->GetReferenceAttachment().transforms.size(), 1u);
    EXPECT_EQ(constraint->GetTargetAttachment().transforms.size(), 1u);
    EXPECT_EQ(constraint->GetTargetAttachment().transforms.at(0)->GetType(), FCDTransform::ROTATION);

    constraint->SetLimitsSCTMin(FMVector3(-1, -2, -3));
    constraint->SetLimitsSCTMax(FMVector3(1, 2, 3));
    constraint->SetLimitsLinearMin(FMVector3(-4, -5, -6));
    constraint->SetLimitsLinearMax(FMVector3(4, 5, 6));
    constraint->SetSpringLinear({1, 2, 3});
    constraint->SetSpringAngular({4, 5, 6});
    EXPECT_EQ(constraint->GetLimitsSCTMin(), FMVector3(-1, -2, -3));
    EXPECT_EQ(constraint->GetLimitsSCTMax(), FMVector3(1, 2, 3));
    EXPECT_EQ(constraint->GetLimitsLinearMin(), FMVector3(-4, -5, -6));
    EXPECT_EQ(constraint->GetLimitsLinearMax(), FMVector3(4, 5, 6));
    // Damping is the second value of the braces and the target value the third, hence 2 from {1,
    // 2, 3} and 6 from {4, 5, 6}.
    EXPECT_EQ(constraint->GetSpringLinear().damping, 2.0f);
    EXPECT_EQ(constraint->GetSpringAngular().targetValue, 6.0f);

    // The release has to undo two links, the constraint's reference and the model's own list of
    // bodies. The target end already points at the node.
    body->Release(); // a body that goes away leaves the attachment empty
    EXPECT_EQ(constraint->GetReferenceAttachment().rigidBody, nullptr);
    EXPECT_EQ(model->GetRigidBodyCount(), 0u);
}

// Bodies are found by the id given with SetDaeId and constraints by their sub id. The second half
// gives out duplicate sub ids on purpose and lets the scene clean them up.
TEST(FCDPhysicsModelTest, SidLookupAndCleanUp)
{
    FCDocument document;
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsRigidBody* wheel = model->AddRigidBody();
    wheel->SetDaeId("wheel");
    FCDPhysicsRigidBody* axle = model->AddRigidBody();
    axle->SetDaeId("axle");
    FCDPhysicsRigidConstraint* hinge = model->AddRigidConstraint();
    hinge->SetSubId("hinge");
    FCDPhysicsRigidConstraint* other = model->AddRigidConstraint();
    other->SetSubId("a.b");
    // A dot is replaced on setting, so lookups have to use the stored form, "a_b".
    EXPECT_EQ(other->GetSubId(), "a_b");

    EXPECT_EQ(model->FindRigidBodyFromSid("axle"), axle);
    EXPECT_EQ(model->FindRigidBodyFromSid("wheel"), wheel);
    // The name belongs to a constraint, and the search for bodies must not find it.
    EXPECT_EQ(model->FindRigidBodyFromSid("hinge"), nullptr);
    EXPECT_EQ(model->FindRigidConstraintFromSid("hinge"), hinge);
    EXPECT_EQ(model->FindRigidConstraintFromSid("a_b"), other);
    EXPECT_EQ(model->FindRigidConstraintFromSid(""), nullptr);

    other->SetSubId("hinge");
    hinge->AddReferenceTransform(FCDTransform::TRANSLATION)->SetSubId("t");
    hinge->AddReferenceTransform(FCDTransform::ROTATION)->SetSubId("t");
    hinge->AddTargetTransform(FCDTransform::TRANSLATION)->SetSubId("t");
    FCDPhysicsScene* scene = document.GetPhysicsSceneLibrary()->AddEntity();
    // The clean-up starts at the scene and reaches the model's constraints through this instance.
    scene->AddPhysicsModelInstance(model);
    scene->CleanSubIds();
    EXPECT_EQ(hinge->GetSubId(), "hinge");
    // The first holder of a name keeps it and a later one gets a number, so "hinge" twice becomes
    // "hinge" and "hinge_1".
    EXPECT_EQ(other->GetSubId(), "hinge_1");
    EXPECT_EQ(hinge->GetReferenceAttachment().transforms.at(1)->GetSubId(), "t_1");
    // Reference and target transforms are numbered apart, so the same "t" may stand at both ends.
    EXPECT_EQ(hinge->GetTargetAttachment().transforms.at(0)->GetSubId(), "t");
}

// A model may contain instances of other models, but not of itself or of a model that already
// contains it. Such additions return null and raise an assertion, which the callback collects so
// the test can count them.
TEST(FCDPhysicsModelTest, ModelsMadeOfModelsWithoutCycles)
{
    std::vector<std::string> assertions;
    FUError::SetAssertionFailedCallback([&](const char*, int, const char* condition) { assertions.push_back(condition); });
    {
        FCDocument document;
        FCDPhysicsModel* car = document.GetPhysicsModelLibrary()->AddEntity();
        FCDPhysicsModel* wheel = document.GetPhysicsModelLibrary()->AddEntity();
        FCDPhysicsModelInstance* part = car->AddPhysicsModelInstance(wheel);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetEntity(), wheel);
        EXPECT_EQ(car->GetInstanceCount(), 1u);
        EXPECT_TRUE(car->IsMadeOf(wheel));
        EXPECT_FALSE(wheel->IsMadeOf(car));

        // The car already contains the wheel, so this would close a loop of two models. The next
        // line tries the shortest loop, a model inside itself.
        EXPECT_EQ(wheel->AddPhysicsModelInstance(car), nullptr);
        EXPECT_EQ(car->AddPhysicsModelInstance(car), nullptr);
        EXPECT_EQ(assertions.size(), 2u);
        EXPECT_EQ(wheel->GetInstanceCount(), 0u);

        FCDPhysicsRigidBody* body = wheel->AddRigidBody();
        FCDPhysicsRigidConstraint* constraint = wheel->AddRigidConstraint();
        FCDForceField* field = document.GetForceFieldLibrary()->AddEntity();
        part->AddRigidBodyInstance(body);
        FCDPhysicsRigidConstraintInstance* constraintInstance = part->AddRigidConstraintInstance(constraint);
        FCDEntityInstance* fieldInstance = part->AddForceFieldInstance(field);
        // A body, a constraint and a force field instance are counted together.
        EXPECT_EQ(part->GetInstanceCount(), 3u);
        EXPECT_EQ(constraintInstance->GetRigidConstraint(), constraint);
        EXPECT_EQ(constraintInstance->GetModelInstance(), part);
        EXPECT_EQ(fieldInstance->GetEntity(), field);
        EXPECT_EQ(fieldInstance->GetEntityType(), FCDEntity::FORCE_FIELD);
    }
    // The callback is static state that outlasts the test and refers to the local vector. Left in
    // place, a later assertion elsewhere would write to a vector that is gone.
    FUError::SetAssertionFailedCallback(nullptr);
}

TEST(FCDPhysicsSceneTest, GravityTimeStepAndInstances)
{
    FCDocument document;
    FCDPhysicsScene* scene = document.GetPhysicsSceneLibrary()->AddEntity();
    EXPECT_EQ(scene->GetGravity(), FMVector3(0, -9.8f, 0));
    EXPECT_FLOAT_EQ(scene->GetTimestep(), 1.0f / 60.0f);
    scene->SetGravity(FMVector3(0, 0, -10));
    scene->SetTimestep(0.01f);
    EXPECT_EQ(scene->GetGravity(), FMVector3(0, 0, -10));
    EXPECT_EQ(scene->GetTimestep(), 0.01f);

    FCDForceField* field = document.GetForceFieldLibrary()->AddEntity();
    FCDEntityInstance* fieldInstance = scene->AddForceFieldInstance(field);
    EXPECT_EQ(scene->GetForceFieldInstancesCount(), 1u);
    EXPECT_EQ(scene->GetForceFieldInstance(0), fieldInstance);
    EXPECT_EQ(fieldInstance->GetEntity(), field);
    FCDPhysicsModel* model = document.GetPhysicsModelLibrary()->AddEntity();
    FCDPhysicsModelInstance* modelInstance = scene->AddPhysicsModelInstance(model);
    EXPECT_EQ(scene->GetPhysicsModelInstancesCount(), 1u);
    EXPECT_EQ(modelInstance->GetEntity(), model);
    EXPECT_EQ(modelInstance->GetEntityType(), FCDEntity::PHYSICS_MODEL);
    // No id was set on the scene, so the one it has from creation must already work for lookup.
    EXPECT_EQ(document.FindPhysicsScene(scene->GetDaeId()), scene);

    field->Release(); // the instance keeps no dangling entity
    // The instance itself stays in the scene after the release and simply has no entity.
    EXPECT_EQ(fieldInstance->GetEntity(), nullptr);
}

} // namespace
