/*
 * Reads either side of a constraint with the same code: a Side holds member pointers to the
 * operations for one end, and the handler reaches the constraint through them. Transforms are
 * added while the children are read, whereas the attached object is set in PostProcess.
 */
#include "fasrigidconstraintreference.h"

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasphysicsreference.h"
#include "fasplacement.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsrigidconstraint.h"
#include "fuerror.h"

// Static because a handler keeps a reference to its side, not a copy, and still uses it in
// PostProcess.
const FASRigidConstraintReference::Side FASRigidConstraintReference::REFERENCE = {
    &FCDPhysicsRigidConstraint::SetReferenceRigidBody, &FCDPhysicsRigidConstraint::SetReferenceNode,
    &FCDPhysicsRigidConstraint::AddReferenceTransform};
const FASRigidConstraintReference::Side FASRigidConstraintReference::TARGET = {&FCDPhysicsRigidConstraint::SetTargetRigidBody,
                                                                               &FCDPhysicsRigidConstraint::SetTargetNode,
                                                                               &FCDPhysicsRigidConstraint::AddTargetTransform};

FASRigidConstraintReference::FASRigidConstraintReference(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint,
                                                         const Side& side)
    : FASPostProcessed(importDocument), m_constraint(constraint), m_side(side)
{
}

bool FASRigidConstraintReference::BeginElement(const char*, const char** attributes)
{
    m_attachedTo = FindAttributeText(attributes, "rigid_body");
    return true;
}

bool FASRigidConstraintReference::ChildElement(const char* name, const char**)
{
    int type;
    // The type has no value until KindOf accepts the name, so it is used inside this branch alone.
    // Transforms are added in the order of the file.
    if (FASPlacement::KindOf(name, type))
        PushChild(FASPlacement::MakeHandler(GetImportDocument(), (m_constraint->*m_side.addTransform)(type)));
    return true;
}

bool FASRigidConstraintReference::PostProcess()
{
    const std::string id = FASPhysicsReference::IdOf(m_attachedTo);
    FCDPhysicsModel* model = m_constraint->GetParent();
    // The body comes first: an id that fits both a body of the model and a scene node attaches the
    // body. Without a parent model the search goes straight to the nodes, and an empty id skips
    // both and ends in the warning.
    if (FCDPhysicsRigidBody* body = !id.empty() && model != nullptr ? model->FindRigidBodyFromSid(id) : nullptr)
        (m_constraint->*m_side.setRigidBody)(body);
    else if (FCDSceneNode* node = !id.empty() ? GetDocument()->FindSceneNode(id) : nullptr)
        (m_constraint->*m_side.setNode)(node);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::CONSTRAINT_ATTACHMENT_NOT_FOUND, GetLineNumber());
    return true;
}
