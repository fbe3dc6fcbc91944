/*
 * Links a material to its effect through an entity reference that the material creates and
 * releases.
 */
#include "fcdmaterial.h"

#include "fcdeffect.h"
#include "fcdentityreference.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMaterial, FCDEntity)

FCDMaterial::FCDMaterial(FCDocument* document)
    : FCDEntity(document), m_effect(new FCDEntityReference(document)), m_parameters(document)
{
}

FCDMaterial::~FCDMaterial()
{
    m_effect->Release();
}

FCDEffect* FCDMaterial::GetEffect() const
{
    // The reference holds a general entity, so the cast narrows it to an effect.
    return FUDynamicCast<FCDEffect>(m_effect->GetEntity());
}

void FCDMaterial::SetEffect(FCDEffect* effect)
{
    m_effect->SetEntity(effect);
    SetDirtyFlag();
}

void FCDMaterial::AddTechniqueHint(const TechniqueHint& hint)
{
    // Hints are appended without a check for duplicates.
    m_hints.push_back(hint);
    SetDirtyFlag();
}
