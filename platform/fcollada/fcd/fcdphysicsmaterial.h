/*
 * Adds three surface coefficients to an entity, kept as plain floats and not as animatable
 * parameters. The setters hand the member and its new value to the inherited SetField instead of
 * assigning directly.
 */
#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A physics material: static and dynamic friction and restitution, all 0 for
// a new material.
class FCOLLADA_EXPORT FCDPhysicsMaterial : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDPhysicsMaterial)
public:
    explicit FCDPhysicsMaterial(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return PHYSICS_MATERIAL; }

    float GetStaticFriction() const { return m_staticFriction; }
    // No range is checked here or in the two setters below; the value is passed on as given.
    void SetStaticFriction(float value) { SetField(m_staticFriction, value); }
    float GetDynamicFriction() const { return m_dynamicFriction; }
    void SetDynamicFriction(float value) { SetField(m_dynamicFriction, value); }
    float GetRestitution() const { return m_restitution; }
    void SetRestitution(float value) { SetField(m_restitution, value); }

private:
    float m_staticFriction = 0.0f;
    float m_dynamicFriction = 0.0f;
    float m_restitution = 0.0f;
};
