#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDPhysicsRigidBody;
class FCDPhysicsRigidConstraint;
class FCDSceneNode;
class FCDTransform;

// Reads one side of a rigid constraint, its reference attachment or its
// attachment proper: what it is attached to and the transforms placing it.
// What it names is looked up once the whole file was read: a rigid body of
// the constraint's model by sid, else a scene node by id.
class OXACOLLADA_EXPORT FASRigidConstraintReference : public FASPostProcessed<FASDocObject> {
public:
    // The constraint's operations on one of its sides.
    struct Side {
        void (FCDPhysicsRigidConstraint::*setRigidBody)(FCDPhysicsRigidBody*);
        void (FCDPhysicsRigidConstraint::*setNode)(FCDSceneNode*);
        FCDTransform* (FCDPhysicsRigidConstraint::*addTransform)(int);
    };
    static const Side REFERENCE;
    static const Side TARGET;

    FASRigidConstraintReference(FASImportDocument& importDocument, FCDPhysicsRigidConstraint* constraint, const Side& side);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDPhysicsRigidConstraint* m_constraint;
    const Side& m_side;
    std::string m_attachedTo;
};
