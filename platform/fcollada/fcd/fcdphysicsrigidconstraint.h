#pragma once

#include <cstddef>
#include <string>

#include "fcdentity.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "fmvector3.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

class FCDPhysicsModel;
class FCDPhysicsRigidBody;
class FCDSceneNode;
class FCDTransform;

// A joint between two attachments of a physics model: the reference
// attachment and the attachment proper, each a rigid body or a scene node
// placed by its own translations and rotations. It limits the swing cone and
// twist and the linear motion between them and pulls them with linear and
// angular springs. A new constraint is enabled and does not interpenetrate;
// its limits and springs are all 0.
class FCOLLADA_EXPORT FCDPhysicsRigidConstraint : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsRigidConstraint)
public:
    // One side of the constraint.
    struct Attachment {
        FUTrackedPtr<FCDPhysicsRigidBody> rigidBody;
        FUTrackedPtr<FCDSceneNode> node;
        FUObjectContainer<FCDTransform> transforms;
    };
    // The stiffness, damping and target value of a spring.
    struct Spring {
        float stiffness = 0.0f;
        float damping = 0.0f;
        float targetValue = 0.0f;
    };

    FCDPhysicsRigidConstraint(FCDocument* document, FCDPhysicsModel* parent);
    ~FCDPhysicsRigidConstraint() override;

    Type GetType() const override { return PHYSICS_RIGID_CONSTRAINT; }
    FCDPhysicsModel* GetParent() const { return m_parent; }

    const std::string& GetSubId() const { return m_subId; }
    // Sets the cleaned sid (FCDObjectWithId::CleanSubId).
    void SetSubId(const std::string& subId);

    const Attachment& GetReferenceAttachment() const { return m_reference; }
    const Attachment& GetTargetAttachment() const { return m_target; }
    // Attaches a side to a rigid body, dropping any scene node of that side.
    void SetReferenceRigidBody(FCDPhysicsRigidBody* body) { Attach(m_reference, body, nullptr); }
    void SetTargetRigidBody(FCDPhysicsRigidBody* body) { Attach(m_target, body, nullptr); }
    // Attaches a side to a scene node, dropping any rigid body of that side.
    void SetReferenceNode(FCDSceneNode* node) { Attach(m_reference, nullptr, node); }
    void SetTargetNode(FCDSceneNode* node) { Attach(m_target, nullptr, node); }
    // A new translation or rotation of a side, appended; null for other kinds.
    FCDTransform* AddReferenceTransform(int type) { return AddTransform(m_reference, type); }
    FCDTransform* AddTargetTransform(int type) { return AddTransform(m_target, type); }

    // 1 enabled, 0 not; a float as COLLADA stores it.
    FCDParameterAnimatableFloat& GetEnabled() { return m_enabled; }
    // 1 when the attachments may interpenetrate, 0 when not.
    FCDParameterAnimatableFloat& GetInterpenetrate() { return m_interpenetrate; }

    const FMVector3& GetLimitsSCTMin() const { return m_limitsSCTMin; }
    void SetLimitsSCTMin(const FMVector3& value);
    const FMVector3& GetLimitsSCTMax() const { return m_limitsSCTMax; }
    void SetLimitsSCTMax(const FMVector3& value);
    const FMVector3& GetLimitsLinearMin() const { return m_limitsLinearMin; }
    void SetLimitsLinearMin(const FMVector3& value);
    const FMVector3& GetLimitsLinearMax() const { return m_limitsLinearMax; }
    void SetLimitsLinearMax(const FMVector3& value);

    const Spring& GetSpringLinear() const { return m_springLinear; }
    void SetSpringLinear(const Spring& spring) { SetField(m_springLinear, spring); }
    const Spring& GetSpringAngular() const { return m_springAngular; }
    void SetSpringAngular(const Spring& spring) { SetField(m_springAngular, spring); }

private:
    void Attach(Attachment& side, FCDPhysicsRigidBody* body, FCDSceneNode* node);
    FCDTransform* AddTransform(Attachment& side, int type);
    void SetVector(FMVector3& field, const FMVector3& value);

    FCDPhysicsModel* m_parent;
    std::string m_subId;
    Attachment m_reference;
    Attachment m_target;
    FCDParameterAnimatableFloat m_enabled;
    FCDParameterAnimatableFloat m_interpenetrate;
    FMVector3 m_limitsSCTMin, m_limitsSCTMax, m_limitsLinearMin, m_limitsLinearMax;
    Spring m_springLinear, m_springAngular;
};
