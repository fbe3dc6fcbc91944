#include "fcdphysicsmaterial.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsMaterial, FCDEntity)

void FCDPhysicsMaterial::SetStaticFriction(float value)
{
    m_staticFriction = value;
    SetDirtyFlag();
}

void FCDPhysicsMaterial::SetDynamicFriction(float value)
{
    m_dynamicFriction = value;
    SetDirtyFlag();
}

void FCDPhysicsMaterial::SetRestitution(float value)
{
    m_restitution = value;
    SetDirtyFlag();
}
