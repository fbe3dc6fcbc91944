/*
 * Records what each side of a constraint is attached to, along with its limits and sid. Every edit
 * made through the methods here also marks the constraint dirty; Attach and AddTransform work on
 * whichever side the caller passes in.
 */
#include "fcdphysicsrigidconstraint.h"

#include "fcdobjectwithid.h"
#include "fcdphysicsrigidbody.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsRigidConstraint, FCDEntity)

FCDPhysicsRigidConstraint::FCDPhysicsRigidConstraint(FCDocument* document, FCDPhysicsModel* parent)
    : FCDEntity(document), m_parent(parent), m_enabled(this, 1.0f), m_interpenetrate(this, 0.0f)
{
}

FCDPhysicsRigidConstraint::~FCDPhysicsRigidConstraint() = default;

void FCDPhysicsRigidConstraint::SetSubId(const std::string& subId)
{
    // The stored sid can differ from the text passed in, so lookups must use the cleaned form.
    // Duplicates are left for FCDPhysicsModel::CleanSubIds.
    m_subId = FCDObjectWithId::CleanSubId(subId);
    SetDirtyFlag();
}

void FCDPhysicsRigidConstraint::Attach(Attachment& side, FCDPhysicsRigidBody* body, FCDSceneNode* node)
{
    // Body and node are replaced together, while the side's transforms stay.
    side.rigidBody = body;
    side.node = node;
    SetDirtyFlag();
}

FCDTransform* FCDPhysicsRigidConstraint::AddTransform(Attachment& side, int type)
{
    // Tested before the flag is set, so a refused type leaves the constraint unchanged.
    if (type != FCDTransform::TRANSLATION && type != FCDTransform::ROTATION)
        return nullptr;
    SetDirtyFlag();
    return side.transforms.add(FCDTransform::Create(GetDocument(), nullptr, type));
}

// The field must belong to this constraint, as that is the object marked dirty.
void FCDPhysicsRigidConstraint::SetVector(FMVector3& field, const FMVector3& value)
{
    field = value;
    SetDirtyFlag();
}

void FCDPhysicsRigidConstraint::SetLimitsSCTMin(const FMVector3& value)
{
    SetVector(m_limitsSCTMin, value);
}
void FCDPhysicsRigidConstraint::SetLimitsSCTMax(const FMVector3& value)
{
    SetVector(m_limitsSCTMax, value);
}
void FCDPhysicsRigidConstraint::SetLimitsLinearMin(const FMVector3& value)
{
    SetVector(m_limitsLinearMin, value);
}
void FCDPhysicsRigidConstraint::SetLimitsLinearMax(const FMVector3& value)
{
    SetVector(m_limitsLinearMax, value);
}
