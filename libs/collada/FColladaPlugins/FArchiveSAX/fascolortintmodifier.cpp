/*
 * Gathers the modifier's blend mode as text and turns it into a number once the element has ended.
 * The colour goes through the base class as an animatable field, while the child handler pushed
 * for "blend_mode" fills m_blendMode for EndElement.
 */
#include "fascolortintmodifier.h"

#include <cstring>

#include "fasparticlenames.h"
#include "fasprimitivedirect.h"
#include "fcdcolourtintmodifier.h"

FASColorTintModifier::FASColorTintModifier(FASImportDocument& importDocument, FCDColourTintModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASColorTintModifier::Fields()
{
    return {{"color", m_modifier->GetColor()}};
}

bool FASColorTintModifier::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "blend_mode") != 0)
        return FASAnimatableChildren::ChildElement(name, attributes);
    PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_blendMode));
    return true;
}

bool FASColorTintModifier::EndElement()
{
    const int mode = FASParticleNames::KindOf(FASParticleNames::BLEND_MODES, m_blendMode.c_str());
    // A negative result means no such name, so the modifier is left untouched.
    if (mode >= 0)
        m_modifier->SetBlendMode(mode);
    return true;
}
