/*
 * Holds the physical values, shapes and material of a body and reports changes to the owner
 * through its dirty flag. The animatable values receive the owner when they are built, whereas the
 * plain fields rely on their setters calling MarkChanged.
 */
#include "fcdphysicsrigidbodyparameters.h"

#include "fcdobject.h"
#include "fcdphysicsshape.h"

// The owner's FCDObject part must already be constructed, since its document is read here.
FCDPhysicsRigidBodyParameters::FCDPhysicsRigidBodyParameters(FCDObject* owner)
    : m_owner(owner), m_dynamic(owner, 1.0f), m_mass(owner, 1.0f), m_inertia(owner, FMVector3(1, 1, 1)),
      m_massFrameTranslate(owner, FMVector3()), m_massFrameOrientation(owner, FMAngleAxis()), m_material(owner->GetDocument())
{
}

FCDPhysicsRigidBodyParameters::~FCDPhysicsRigidBodyParameters() = default;

void FCDPhysicsRigidBodyParameters::SetDensity(float density)
{
    m_density = density;
    MarkChanged();
}

void FCDPhysicsRigidBodyParameters::SetDensityMoreAccurate(bool moreAccurate)
{
    m_densityMoreAccurate = moreAccurate;
    MarkChanged();
}

void FCDPhysicsRigidBodyParameters::SetInertiaAccurate(bool accurate)
{
    m_inertiaAccurate = accurate;
    MarkChanged();
}

FCDPhysicsShape* FCDPhysicsRigidBodyParameters::AddPhysicsShape()
{
    MarkChanged();
    return m_shapes.add(new FCDPhysicsShape(m_owner->GetDocument()));
}

void FCDPhysicsRigidBodyParameters::CopyValuesFrom(const FCDPhysicsRigidBodyParameters& other)
{
    // Values pass through Get(), so this set's parameters stay the objects that were built with
    // its own owner.
    m_dynamic = other.m_dynamic.Get();
    m_mass = other.m_mass.Get();
    m_density = other.m_density;
    m_densityMoreAccurate = other.m_densityMoreAccurate;
    m_inertia = other.m_inertia.Get();
    m_inertiaAccurate = other.m_inertiaAccurate;
    m_massFrameTranslate = other.m_massFrameTranslate.Get();
    m_massFrameOrientation = other.m_massFrameOrientation.Get();
    // Whatever way the other set binds its material, this one ends up only referring to it, and a
    // material owned here before is dropped. With no material there, the binding here becomes
    // empty.
    m_material.SetPhysicsMaterial(other.m_material.GetPhysicsMaterial());
    MarkChanged();
}

void FCDPhysicsRigidBodyParameters::MarkChanged()
{
    m_owner->SetDirtyFlag();
}
