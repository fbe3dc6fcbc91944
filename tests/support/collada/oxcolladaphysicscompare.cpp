/*
 * Walks two physics entities side by side and hands pairs of texts to m_differ with a path saying
 * where they belong; the pairs are passed on without testing them for equality here. The class of
 * the expected entity picks the route: a material is compared on the spot, a model goes through
 * its bodies, constraints and instances, a scene through its settings, force fields and instances.
 * Models and scenes meet again in compareModelInstance and compareInstance, and bodies share
 * compareParameters with body instances. Lists are paired by index: the counts are compared first,
 * then the elements up to the shorter length.
 */
#include "oxcolladaphysicscompare.h"

#include <algorithm>
#include <vector>

#include "fcdentityinstance.h"
#include "fcdextra.h"
#include "fcdgeometryanalytical.h"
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
#include "fuobjectcontainer.h"
#include "fustringconversion.h"

namespace {

// The overloads bring each value into the text form m_differ takes, so two values count as
// different only as far as their printed text differs.
std::string physicsText(float value)
{
    return FUStringConversion::ToString(value);
}

std::string physicsText(const FMVector3& value)
{
    return FUStringConversion::ToString(value);
}

// Axis and angle are packed into four numbers with the angle last: axis 0, 1, 0 with angle 90
// prints those three and then 90. A negated axis with a negated angle is the same rotation but
// gives another text.
std::string physicsText(const FMAngleAxis& value)
{
    return FUStringConversion::ToString(FMVector4(value.axis.x, value.axis.y, value.axis.z, value.angle));
}

std::string physicsCount(size_t count)
{
    return std::to_string(count);
}

// The two documents hold separate objects, so entities are matched by id and not by pointer. A
// missing entity becomes "none", which lets a bound and an unbound side be compared without a null
// check at the call.
std::string physicsIdOf(const FCDEntity* entity)
{
    return entity != nullptr ? entity->GetDaeId() : "none";
}

// What a constraint side or a body instance is attached to: a body, a node or nothing.
std::string physicsAttachmentOf(const FCDPhysicsRigidBody* body, const FCDSceneNode* node)
{
    // A body takes precedence when both are set. The leading word keeps a body and a node with the
    // same id apart.
    if (body != nullptr)
        return "body " + body->GetDaeId();
    return node != nullptr ? "node " + node->GetDaeId() : "none";
}

// The vector is only a carrier that prints stiffness, damping and target value in one go.
std::string physicsSpringText(const FCDPhysicsRigidConstraint::Spring& spring)
{
    return physicsText(FMVector3(spring.stiffness, spring.damping, spring.targetValue));
}

} // namespace

// Entry point for a pair of entities. Only the expected side chooses the branch, and an expected
// entity that is no material, model or scene is passed over without a report.
void OxColladaPhysicsCompare::compareEntity(const std::string& where, FCDEntity* expected, FCDEntity* actual)
{
    if (auto* material = dynamic_cast<FCDPhysicsMaterial*>(expected)) {
        auto* other = dynamic_cast<FCDPhysicsMaterial*>(actual);
        // Without a material on the other side there are no values to read, so the mismatch of
        // kind is the only line reported.
        if (other == nullptr)
            return m_differ(where + " kind", "physics material", "other");
        m_differ(
            where + " frictions and restitution",
            physicsText(FMVector3(material->GetStaticFriction(), material->GetDynamicFriction(), material->GetRestitution())),
            physicsText(FMVector3(other->GetStaticFriction(), other->GetDynamicFriction(), other->GetRestitution())));
    } else if (auto* model = dynamic_cast<FCDPhysicsModel*>(expected)) {
        // The cast gives null when the actual entity is of another class; compareModel tests for
        // that itself, as compareScene does below.
        compareModel(where, model, dynamic_cast<FCDPhysicsModel*>(actual));
    } else if (auto* scene = dynamic_cast<FCDPhysicsScene*>(expected)) {
        compareScene(where, scene, dynamic_cast<FCDPhysicsScene*>(actual));
    }
}

// Compares the model's own content in three lists: bodies, constraints and the instances of models
// it holds.
void OxColladaPhysicsCompare::compareModel(const std::string& where, const FCDPhysicsModel* expected,
                                           const FCDPhysicsModel* actual)
{
    // This must come before the first use of actual, which is null when the entity was not a
    // model.
    if (actual == nullptr)
        return m_differ(where + " kind", "physics model", "other");
    m_differ(where + " rigid bodies", physicsCount(expected->GetRigidBodyCount()), physicsCount(actual->GetRigidBodyCount()));
    // The shorter count bounds the loop so neither side is read past its end. With three bodies
    // expected and two found, the count line reports 3 against 2 and only bodies 0 and 1 are
    // compared.
    for (size_t i = 0; i < std::min(expected->GetRigidBodyCount(), actual->GetRigidBodyCount()); ++i) {
        const FCDPhysicsRigidBody* body = expected->GetRigidBody(i);
        const std::string at = where + "/body " + std::to_string(i);
        m_differ(at + " sid", body->GetDaeId(), actual->GetRigidBody(i)->GetDaeId());
        m_differ(at + " name", body->GetName(), actual->GetRigidBody(i)->GetName());
        // The same path is passed on, so the lines for mass or shapes read as belonging to this
        // body.
        compareParameters(at, body->GetParameters(), actual->GetRigidBody(i)->GetParameters());
    }
    m_differ(where + " rigid constraints", physicsCount(expected->GetRigidConstraintCount()),
             physicsCount(actual->GetRigidConstraintCount()));
    // Constraints are paired by position, not by sid, so a swapped pair shows up as differing sids
    // and contents.
    for (size_t i = 0; i < std::min(expected->GetRigidConstraintCount(), actual->GetRigidConstraintCount()); ++i)
        compareConstraint(where + "/constraint " + std::to_string(i), expected->GetRigidConstraint(i),
                          actual->GetRigidConstraint(i));
    m_differ(where + " model instances", physicsCount(expected->GetInstanceCount()), physicsCount(actual->GetInstanceCount()));
    for (size_t i = 0; i < std::min(expected->GetInstanceCount(), actual->GetInstanceCount()); ++i)
        compareModelInstance(where + "/instance " + std::to_string(i), expected->GetInstance(i), actual->GetInstance(i));
}

// Serves both the bodies of a model and the body instances of a model instance; the path given by
// the caller tells them apart.
void OxColladaPhysicsCompare::compareParameters(const std::string& where, const FCDPhysicsRigidBodyParameters& expected,
                                                const FCDPhysicsRigidBodyParameters& actual)
{
    m_differ(where + " dynamic", physicsText(expected.GetDynamic().Get()), physicsText(actual.GetDynamic().Get()));
    m_differ(where + " mass", physicsText(expected.GetMass().Get()), physicsText(actual.GetMass().Get()));
    // The flag itself is compared first because the test below looks only at the expected side.
    // When just one side is accurate, this line is what reports it.
    m_differ(where + " inertia accurate", expected.IsInertiaAccurate() ? "yes" : "no", actual.IsInertiaAccurate() ? "yes" : "no");
    // An inaccurate inertia is not written; the reader works it out again.
    if (expected.IsInertiaAccurate())
        m_differ(where + " inertia", physicsText(expected.GetInertia().Get()), physicsText(actual.GetInertia().Get()));
    // Translation and orientation form one text, so a change in either reports the whole frame.
    m_differ(where + " mass frame",
             physicsText(expected.GetMassFrameTranslate().Get()) + physicsText(expected.GetMassFrameOrientation().Get()),
             physicsText(actual.GetMassFrameTranslate().Get()) + physicsText(actual.GetMassFrameOrientation().Get()));
    m_differ(where + " material", physicsIdOf(expected.GetMaterialBinding().GetPhysicsMaterial()),
             physicsIdOf(actual.GetMaterialBinding().GetPhysicsMaterial()));
    m_differ(where + " shapes", physicsCount(expected.GetPhysicsShapeCount()), physicsCount(actual.GetPhysicsShapeCount()));
    // Shapes have no name in the path, only their index, so a shape inserted at the front shifts
    // the later pairs.
    for (size_t i = 0; i < std::min(expected.GetPhysicsShapeCount(), actual.GetPhysicsShapeCount()); ++i) {
        const FCDPhysicsShape* shape = expected.GetPhysicsShape(i);
        const FCDPhysicsShape* other = actual.GetPhysicsShape(i);
        const std::string at = where + "/shape " + std::to_string(i);
        m_differ(at + " hollow", shape->IsHollow() ? "yes" : "no", other->IsHollow() ? "yes" : "no");
        // The volume is calculated on both sides at the time of comparing and reported together
        // with mass and density.
        m_differ(at + " mass, density, volume",
                 physicsText(FMVector3(shape->GetMass(), shape->GetDensity(), shape->CalculateVolume())),
                 physicsText(FMVector3(other->GetMass(), other->GetDensity(), other->CalculateVolume())));
        const FCDGeometryAnalytical* analytical = shape->GetAnalyticalGeometry();
        const FCDGeometryAnalytical* otherAnalytical = other->GetAnalyticalGeometry();
        // The analytical geometry is represented by its type number here, and a shape without one
        // reads "none", which differs from any number.
        m_differ(at + " analytical", analytical ? std::to_string(analytical->GetAnalyticalType()) : "none",
                 otherAnalytical ? std::to_string(otherAnalytical->GetAnalyticalType()) : "none");
        m_differ(at + " material", physicsIdOf(shape->GetMaterialBinding().GetPhysicsMaterial()),
                 physicsIdOf(other->GetMaterialBinding().GetPhysicsMaterial()));
    }
}

// Both constraints must exist, which the loop in compareModel ensures by staying within both
// counts. The two attachments are handled alike: first what they are attached to, then their
// transforms.
void OxColladaPhysicsCompare::compareConstraint(const std::string& where, FCDPhysicsRigidConstraint* expected,
                                                FCDPhysicsRigidConstraint* actual)
{
    m_differ(where + " sid", expected->GetSubId(), actual->GetSubId());
    m_differ(where + " name", expected->GetName(), actual->GetName());
    const FCDPhysicsRigidConstraint::Attachment& reference = expected->GetReferenceAttachment();
    const FCDPhysicsRigidConstraint::Attachment& otherReference = actual->GetReferenceAttachment();
    m_differ(where + " reference", physicsAttachmentOf(reference.rigidBody, reference.node),
             physicsAttachmentOf(otherReference.rigidBody, otherReference.node));
    // The path gets its own part for the side, so transform 0 of the reference cannot be mistaken
    // for transform 0 of the target.
    compareTransforms(where + "/reference", reference.transforms, otherReference.transforms);
    const FCDPhysicsRigidConstraint::Attachment& target = expected->GetTargetAttachment();
    const FCDPhysicsRigidConstraint::Attachment& otherTarget = actual->GetTargetAttachment();
    m_differ(where + " target", physicsAttachmentOf(target.rigidBody, target.node),
             physicsAttachmentOf(otherTarget.rigidBody, otherTarget.node));
    compareTransforms(where + "/target", target.transforms, otherTarget.transforms);
    m_differ(where + " enabled, interpenetrate",
             physicsText(expected->GetEnabled().Get()) + " " + physicsText(expected->GetInterpenetrate().Get()),
             physicsText(actual->GetEnabled().Get()) + " " + physicsText(actual->GetInterpenetrate().Get()));
    // Four vectors are joined in a fixed order, SCT minimum and maximum, then linear minimum and
    // maximum. Both sides must keep the same order, or equal limits would be reported as
    // different.
    m_differ(where + " limits",
             physicsText(expected->GetLimitsSCTMin()) + physicsText(expected->GetLimitsSCTMax()) +
                 physicsText(expected->GetLimitsLinearMin()) + physicsText(expected->GetLimitsLinearMax()),
             physicsText(actual->GetLimitsSCTMin()) + physicsText(actual->GetLimitsSCTMax()) +
                 physicsText(actual->GetLimitsLinearMin()) + physicsText(actual->GetLimitsLinearMax()));
    // The linear spring comes first and the angular one second, three numbers each.
    m_differ(where + " springs", physicsSpringText(expected->GetSpringLinear()) + physicsSpringText(expected->GetSpringAngular()),
             physicsSpringText(actual->GetSpringLinear()) + physicsSpringText(actual->GetSpringAngular()));
}

// Each transform is turned into its matrix before comparing, so two transforms of different
// classes with the same matrix count as equal. The stack is not multiplied together: a translation
// and a rotation against one combined matrix report 2 against 1, and then the translation is
// compared with that matrix.
void OxColladaPhysicsCompare::compareTransforms(const std::string& where, const FUObjectContainer<FCDTransform>& expected,
                                                const FUObjectContainer<FCDTransform>& actual)
{
    m_differ(where + " transforms", physicsCount(expected.size()), physicsCount(actual.size()));
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        m_differ(where + " transform " + std::to_string(i), FUStringConversion::ToString(expected.at(i)->ToMatrix()),
                 FUStringConversion::ToString(actual.at(i)->ToMatrix()));
}

void OxColladaPhysicsCompare::compareScene(const std::string& where, const FCDPhysicsScene* expected,
                                           const FCDPhysicsScene* actual)
{
    // As with models, null means the actual entity was of another class, and nothing further can
    // be read from it.
    if (actual == nullptr)
        return m_differ(where + " kind", "physics scene", "other");
    m_differ(where + " gravity", physicsText(expected->GetGravity()), physicsText(actual->GetGravity()));
    m_differ(where + " time step", physicsText(expected->GetTimestep()), physicsText(actual->GetTimestep()));
    m_differ(where + " force fields", physicsCount(expected->GetForceFieldInstancesCount()),
             physicsCount(actual->GetForceFieldInstancesCount()));
    // Force fields hold nothing beyond the common instance data compared here, so they go straight
    // to compareInstance.
    for (size_t i = 0; i < std::min(expected->GetForceFieldInstancesCount(), actual->GetForceFieldInstancesCount()); ++i)
        compareInstance(where + "/force field " + std::to_string(i), expected->GetForceFieldInstance(i),
                        actual->GetForceFieldInstance(i));
    m_differ(where + " model instances", physicsCount(expected->GetPhysicsModelInstancesCount()),
             physicsCount(actual->GetPhysicsModelInstancesCount()));
    // Uses the same comparison as instances nested in a model, so a change there affects both.
    for (size_t i = 0; i < std::min(expected->GetPhysicsModelInstancesCount(), actual->GetPhysicsModelInstancesCount()); ++i)
        compareModelInstance(where + "/instance " + std::to_string(i), expected->GetPhysicsModelInstance(i),
                             actual->GetPhysicsModelInstance(i));
}

// Compares what any instance has first, then the instances held inside, split by the three kinds
// listed below. A held instance of another kind is neither counted nor compared.
void OxColladaPhysicsCompare::compareModelInstance(const std::string& where, FCDPhysicsModelInstance* expected,
                                                   FCDPhysicsModelInstance* actual)
{
    compareInstance(where, expected, actual);
    // Held instances are compared kind by kind, as the file orders them by kind.
    for (FCDEntity::Type kind : {FCDEntity::FORCE_FIELD, FCDEntity::PHYSICS_RIGID_BODY, FCDEntity::PHYSICS_RIGID_CONSTRAINT}) {
        // The lists start empty for each kind and keep the relative order of the instances. Body
        // A, constraint, body B therefore equals body A, body B, constraint, while swapping A and
        // B is still a difference.
        std::vector<FCDEntityInstance*> mine, theirs;
        for (size_t i = 0; i < expected->GetInstanceCount(); ++i)
            if (expected->GetInstance(i)->GetEntityType() == kind)
                mine.push_back(expected->GetInstance(i));
        for (size_t i = 0; i < actual->GetInstanceCount(); ++i)
            if (actual->GetInstance(i)->GetEntityType() == kind)
                theirs.push_back(actual->GetInstance(i));
        // The element name of the kind goes into the path, so index 0 of the bodies and index 0 of
        // the constraints have different paths.
        const std::string at = where + "/" + FCDEntityInstance::GetElementName(kind);
        m_differ(at + " count", physicsCount(mine.size()), physicsCount(theirs.size()));
        for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i)
            compareInstance(at + " " + std::to_string(i), mine[i], theirs[i]);
    }
}

// Common ground for force fields, bodies, constraints and model instances; the casts below add
// what belongs to constraints and bodies only.
void OxColladaPhysicsCompare::compareInstance(const std::string& where, FCDEntityInstance* expected, FCDEntityInstance* actual)
{
    m_differ(where + " sid", expected->GetWantedSubId(), actual->GetWantedSubId());
    m_differ(where + " name", expected->GetName(), actual->GetName());
    // Only the presence of extra content is compared, not the content itself.
    m_differ(where + " extra", expected->GetExtra()->HasContent() ? "yes" : "no",
             actual->GetExtra()->HasContent() ? "yes" : "no");
    auto* constraint = dynamic_cast<FCDPhysicsRigidConstraintInstance*>(expected);
    auto* otherConstraint = dynamic_cast<FCDPhysicsRigidConstraintInstance*>(actual);
    // Both sides must be constraint instances for this branch; with only one, the comparison goes
    // on to the entity fragment below.
    if (constraint != nullptr && otherConstraint != nullptr) {
        // A constraint has no id of its own in the file: it is bound by sid.
        const FCDPhysicsRigidConstraint* bound = constraint->GetRigidConstraint();
        const FCDPhysicsRigidConstraint* otherBound = otherConstraint->GetRigidConstraint();
        m_differ(where + " constraint", bound ? bound->GetSubId() : "none", otherBound ? otherBound->GetSubId() : "none");
        // Leaves before the entity check, since the sid has already settled what the constraint is
        // bound to.
        return;
    }
    // Only the fragment counts, so the same id reached through two different file names is equal:
    // "a.dae#box" and "b.dae#box" both give "box".
    m_differ(where + " entity", expected->GetEntityUri().GetFragment(), actual->GetEntityUri().GetFragment());
    auto* body = dynamic_cast<FCDPhysicsRigidBodyInstance*>(expected);
    auto* other = dynamic_cast<FCDPhysicsRigidBodyInstance*>(actual);
    // Applies only when both sides are body instances; the node each one moves is matched by id,
    // with "none" for no node.
    if (body != nullptr && other != nullptr) {
        m_differ(where + " moves", physicsIdOf(body->GetTargetNode()), physicsIdOf(other->GetTargetNode()));
        m_differ(where + " velocities", physicsText(body->GetVelocity().Get()) + physicsText(body->GetAngularVelocity().Get()),
                 physicsText(other->GetVelocity().Get()) + physicsText(other->GetAngularVelocity().Get()));
        // A body instance carries a parameter set of its own, checked by the same rules as that of
        // a body in a model, including the inertia rule.
        compareParameters(where, body->GetParameters(), other->GetParameters());
    }
}
