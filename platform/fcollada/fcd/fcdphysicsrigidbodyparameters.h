#pragma once

#include <cstddef>

#include "fcdparameteranimatablet.h"
#include "fcdphysicsmaterialbinding.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDObject;
class FCDPhysicsShape;

// The physical values of a rigid body or of a rigid-body instance, which owns
// them and is told of every change. A new set is dynamic with mass 1, no
// density, inertia (1,1,1) not marked accurate and a mass frame at the
// origin without rotation.
class FCOLLADA_EXPORT FCDPhysicsRigidBodyParameters {
public:
    explicit FCDPhysicsRigidBodyParameters(FCDObject* owner);
    FCDPhysicsRigidBodyParameters(const FCDPhysicsRigidBodyParameters&) = delete;
    FCDPhysicsRigidBodyParameters& operator=(const FCDPhysicsRigidBodyParameters&) = delete;
    ~FCDPhysicsRigidBodyParameters();

    // 1 dynamic, 0 static; a float as COLLADA stores it.
    FCDParameterAnimatableFloat& GetDynamic() { return m_dynamic; }
    const FCDParameterAnimatableFloat& GetDynamic() const { return m_dynamic; }
    FCDParameterAnimatableFloat& GetMass() { return m_mass; }
    const FCDParameterAnimatableFloat& GetMass() const { return m_mass; }
    float GetDensity() const { return m_density; }
    void SetDensity(float density);
    bool IsDensityMoreAccurate() const { return m_densityMoreAccurate; }
    void SetDensityMoreAccurate(bool moreAccurate);
    FCDParameterAnimatableVector3& GetInertia() { return m_inertia; }
    const FCDParameterAnimatableVector3& GetInertia() const { return m_inertia; }
    bool IsInertiaAccurate() const { return m_inertiaAccurate; }
    void SetInertiaAccurate(bool accurate);
    FCDParameterAnimatableVector3& GetMassFrameTranslate() { return m_massFrameTranslate; }
    const FCDParameterAnimatableVector3& GetMassFrameTranslate() const { return m_massFrameTranslate; }
    FCDParameterAnimatableAngleAxis& GetMassFrameOrientation() { return m_massFrameOrientation; }
    const FCDParameterAnimatableAngleAxis& GetMassFrameOrientation() const { return m_massFrameOrientation; }

    size_t GetPhysicsShapeCount() const { return m_shapes.size(); }
    FCDPhysicsShape* GetPhysicsShape(size_t index) const { return m_shapes.at(index); }
    FCDPhysicsShape* AddPhysicsShape();

    FCDPhysicsMaterialBinding& GetMaterialBinding() { return m_material; }
    const FCDPhysicsMaterialBinding& GetMaterialBinding() const { return m_material; }

    // Takes the values of another set: dynamic, mass, density and its flag,
    // inertia and its flag, the mass frame, and its material as a reference.
    // Shapes are not copied: those of this set stay.
    void CopyValuesFrom(const FCDPhysicsRigidBodyParameters& other);

private:
    void MarkChanged();

    FCDObject* m_owner;
    FCDParameterAnimatableFloat m_dynamic;
    FCDParameterAnimatableFloat m_mass;
    float m_density = 0.0f;
    bool m_densityMoreAccurate = false;
    FCDParameterAnimatableVector3 m_inertia;
    bool m_inertiaAccurate = false;
    FCDParameterAnimatableVector3 m_massFrameTranslate;
    FCDParameterAnimatableAngleAxis m_massFrameOrientation;
    FUObjectContainer<FCDPhysicsShape> m_shapes;
    FCDPhysicsMaterialBinding m_material;
};
