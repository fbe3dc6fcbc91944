/*
 * Turns the children of a modifier list into new modifiers on the particle, each with a handler to
 * read it. The element name gives a kind code, the particle makes a modifier for that code, and
 * the modifier's own type then picks the handler.
 */
#include "fasparticlemodifier.h"

#include "fasbasicrotationmodifier.h"
#include "fascolortintmodifier.h"
#include "fasparticleagesizemodifier.h"
#include "fasparticlenames.h"
#include "fasrandomaccelmodifier.h"
#include "fasrandomoffsetmodifier.h"
#include "fasrotationmodifier.h"
#include "fasvelocityalignmodifier.h"
#include "fcdbasicrotationmodifier.h"
#include "fcdcolourtintmodifier.h"
#include "fcdemitterparticle.h"
#include "fcdparticleagesizemodifier.h"
#include "fcdrandomaccelmodifier.h"
#include "fcdrandomoffsetmodifier.h"
#include "fcdrotationmodifier.h"
#include "fcdvelocityalignmodifier.h"

bool FASParticleModifier::ChildElement(const char* name, const char**)
{
    // "velocity_align" is entry 2 of the table, so its kind is 2; a name the table lacks gives -1,
    // which adds nothing and still returns true.
    const int kind = FASParticleNames::KindOf(FASParticleNames::MODIFIERS, name);
    if (kind < 0)
        return true;
    FCDParticleModifier* modifier = m_particle->AddModifier(kind);
    FASImportDocument& document = GetImportDocument();
    // Each static_cast below is valid only when the class matches the type tested here, so a new
    // case needs both to agree.
    switch (modifier->GetModifierType()) {
    case FCDParticleModifier::BASIC_ROTATION:
        PushChild(new FASBasicRotationModifier(document, static_cast<FCDBasicRotationModifier*>(modifier)));
        break;
    case FCDParticleModifier::ROTATION:
        PushChild(new FASRotationModifier(document, static_cast<FCDRotationModifier*>(modifier)));
        break;
    case FCDParticleModifier::VELOCITY_ALIGN:
        PushChild(new FASVelocityAlignModifier(document, static_cast<FCDVelocityAlignModifier*>(modifier)));
        break;
    case FCDParticleModifier::RANDOM_ACCEL:
        PushChild(new FASRandomAccelModifier(document, static_cast<FCDRandomAccelModifier*>(modifier)));
        break;
    case FCDParticleModifier::RANDOM_OFFSET:
        PushChild(new FASRandomOffsetModifier(document, static_cast<FCDRandomOffsetModifier*>(modifier)));
        break;
    case FCDParticleModifier::COLOUR_TINT:
        PushChild(new FASColorTintModifier(document, static_cast<FCDColourTintModifier*>(modifier)));
        break;
    case FCDParticleModifier::PARTICLE_AGE_SIZE:
        PushChild(new FASParticleAgeSizeModifier(document, static_cast<FCDParticleAgeSizeModifier*>(modifier)));
        break;
    // No handler is pushed for these types, so such a modifier stays as AddModifier made it.
    case FCDParticleModifier::TRANSLATION:
    case FCDParticleModifier::WORLD_AGE_SIZE:
        break;
    }
    return true;
}
