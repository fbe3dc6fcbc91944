/*
 * Binds a material in one of three ways and finds it again whichever way was used. Each binding
 * call empties all three slots first, so at most one is filled and the lookup order never has to
 * settle a conflict.
 */
#include "fcdphysicsmaterialbinding.h"

#include "fcdentityinstance.h"
#include "fcdphysicsmaterial.h"

FCDPhysicsMaterial* FCDPhysicsMaterialBinding::GetPhysicsMaterial() const
{
    if (!m_owned.empty())
        return m_owned.at(0);
    if (m_referenced != nullptr)
        return m_referenced;
    FCDEntityInstance* instance = m_instance.at(0);
    // The cast also gives null when the instance has no entity or one of another kind.
    return instance != nullptr ? dynamic_cast<FCDPhysicsMaterial*>(instance->GetEntity()) : nullptr;
}

FCDPhysicsMaterial* FCDPhysicsMaterialBinding::AddOwnPhysicsMaterial()
{
    Clear();
    return m_owned.add(new FCDPhysicsMaterial(m_document));
}

void FCDPhysicsMaterialBinding::SetPhysicsMaterial(FCDPhysicsMaterial* material)
{
    Clear();
    m_referenced = material;
}

FCDEntityInstance* FCDPhysicsMaterialBinding::AddInstanceMaterial(FCDPhysicsMaterial* material)
{
    Clear();
    FCDEntityInstance* instance = m_instance.add(new FCDEntityInstance(m_document, nullptr, FCDEntity::PHYSICS_MATERIAL));
    instance->SetEntity(material);
    return instance;
}

void FCDPhysicsMaterialBinding::Clear()
{
    m_owned.clear();
    m_referenced = nullptr;
    m_instance.clear();
}
