#pragma once

#include <cstddef>
#include <string>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDPhysicsModelInstance;
class FCDPhysicsRigidBody;
class FCDPhysicsRigidConstraint;

// A physics model: rigid bodies, rigid constraints between them, and
// instances of other models it is made of.
class FCOLLADA_EXPORT FCDPhysicsModel : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsModel)
public:
    explicit FCDPhysicsModel(FCDocument* document);
    ~FCDPhysicsModel() override;

    Type GetType() const override { return PHYSICS_MODEL; }

    size_t GetRigidBodyCount() const { return m_rigidBodies.size(); }
    FCDPhysicsRigidBody* GetRigidBody(size_t index) const { return m_rigidBodies.at(index); }
    FCDPhysicsRigidBody* AddRigidBody();
    // The rigid body whose id is the sid; null when none.
    FCDPhysicsRigidBody* FindRigidBodyFromSid(const std::string& sid) const;

    size_t GetRigidConstraintCount() const { return m_rigidConstraints.size(); }
    FCDPhysicsRigidConstraint* GetRigidConstraint(size_t index) const { return m_rigidConstraints.at(index); }
    FCDPhysicsRigidConstraint* AddRigidConstraint();
    // The rigid constraint of the sid; null when none.
    FCDPhysicsRigidConstraint* FindRigidConstraintFromSid(const std::string& sid) const;

    size_t GetInstanceCount() const { return m_instances.size(); }
    FCDPhysicsModelInstance* GetInstance(size_t index) const { return m_instances.at(index); }
    // A new instance of the model as a part of this one; null, with an
    // assertion failure, when the model is this one or is made of this one.
    FCDPhysicsModelInstance* AddPhysicsModelInstance(FCDPhysicsModel* model);
    // True when the model is this one or an instance, at any depth, of it.
    bool IsMadeOf(const FCDPhysicsModel* model) const;

    // Makes the sids of the model's constraints unique within the model, and
    // those of each attachment's transforms within the attachment: a sid met
    // before gets "_<n>" with the smallest free n from 1.
    void CleanSubIds();

private:
    FUObjectContainer<FCDPhysicsRigidBody> m_rigidBodies;
    FUObjectContainer<FCDPhysicsRigidConstraint> m_rigidConstraints;
    FUObjectContainer<FCDPhysicsModelInstance> m_instances;
};
