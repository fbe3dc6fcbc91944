/*
 * Builds a physics model out of bodies, constraints and instances of other models, and keeps the
 * nesting free of cycles as instances are added. Bodies are found by their document id,
 * constraints by a sid of their own, which CleanSubIds makes unique in a separate pass.
 */
#include "fcdphysicsmodel.h"

#include <set>

#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdtransform.h"
#include "fuerror.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsModel, FCDEntity)

namespace {

// The set of used sids starts empty on each call, so the two attachments of a constraint may use
// the same transform sid.
void cleanTransformSubIds(const FUObjectContainer<FCDTransform>& transforms)
{
    std::set<std::string> used;
    for (FCDTransform* transform : transforms)
        if (!transform->GetSubId().empty())
            transform->SetSubId(FCDObjectWithId::UniqueSubId(transform->GetSubId(), used));
}

} // namespace

FCDPhysicsModel::FCDPhysicsModel(FCDocument* document) : FCDEntity(document) {}

FCDPhysicsModel::~FCDPhysicsModel() = default;

FCDPhysicsRigidBody* FCDPhysicsModel::AddRigidBody()
{
    SetDirtyFlag();
    return m_rigidBodies.add(new FCDPhysicsRigidBody(GetDocument(), this));
}

FCDPhysicsRigidBody* FCDPhysicsModel::FindRigidBodyFromSid(const std::string& sid) const
{
    for (FCDPhysicsRigidBody* body : m_rigidBodies)
        if (body->HasDaeId() && body->GetDaeId() == sid)
            return body;
    return nullptr;
}

FCDPhysicsRigidConstraint* FCDPhysicsModel::AddRigidConstraint()
{
    SetDirtyFlag();
    return m_rigidConstraints.add(new FCDPhysicsRigidConstraint(GetDocument(), this));
}

// The first match in container order wins, so until CleanSubIds has run, a later constraint with
// the same sid is not reached.
FCDPhysicsRigidConstraint* FCDPhysicsModel::FindRigidConstraintFromSid(const std::string& sid) const
{
    for (FCDPhysicsRigidConstraint* constraint : m_rigidConstraints)
        if (constraint->GetSubId() == sid)
            return constraint;
    return nullptr;
}

FCDPhysicsModelInstance* FCDPhysicsModel::AddPhysicsModelInstance(FCDPhysicsModel* model)
{
    // If A already holds an instance of B, adding A to B is refused, because A is made of B. Such
    // a loop would leave the recursion in IsMadeOf without an end. A null model passes and gives
    // an instance without an entity.
    FUAssert(model == nullptr || !model->IsMadeOf(this), return nullptr);
    auto* instance = new FCDPhysicsModelInstance(GetDocument());
    instance->SetEntity(model);
    SetDirtyFlag();
    return m_instances.add(instance);
}

bool FCDPhysicsModel::IsMadeOf(const FCDPhysicsModel* model) const
{
    if (model == this)
        return true;
    for (FCDPhysicsModelInstance* instance : m_instances) {
        const auto* part = dynamic_cast<const FCDPhysicsModel*>(instance->GetEntity());
        if (part != nullptr && part->IsMadeOf(model))
            return true;
    }
    return false;
}

void FCDPhysicsModel::CleanSubIds()
{
    // One set serves all constraints: of two named "hinge", the first keeps its sid and the second
    // becomes "hinge_1". Empty sids are skipped and stay empty.
    std::set<std::string> used;
    for (FCDPhysicsRigidConstraint* constraint : m_rigidConstraints) {
        if (!constraint->GetSubId().empty())
            constraint->SetSubId(FCDObjectWithId::UniqueSubId(constraint->GetSubId(), used));
        cleanTransformSubIds(constraint->GetReferenceAttachment().transforms);
        cleanTransformSubIds(constraint->GetTargetAttachment().transforms);
    }
}
