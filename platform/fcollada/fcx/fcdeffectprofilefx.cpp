/*
 * Builds shader-language profiles and their techniques; each new technique gets this profile as
 * its parent, through which it can reach the profile's codes.
 */
#include "fcdeffectprofilefx.h"

#include "fcdeffecttechnique.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectProfileFX, FCDEffectProfile)

FCDEffectProfileFX::FCDEffectProfileFX(FCDocument* document, FCDEffect* parent, ProfileType type)
    : FCDEffectProfile(document, parent), m_type(type), m_codes(document)
{
}

// Techniques go first: their shaders track codes of this profile.
FCDEffectProfileFX::~FCDEffectProfileFX()
{
    m_techniques.clear();
}

FCDEffectTechnique* FCDEffectProfileFX::AddTechnique()
{
    SetDirtyFlag();
    return m_techniques.add(new FCDEffectTechnique(GetDocument(), this));
}
