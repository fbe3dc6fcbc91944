/*
 * Turns a numeric kind code into a new modifier of the matching class, so that a caller holding
 * only the number needs none of the concrete headers.
 */
#include "fcdparticlemodifier.h"

#include "fcdbasicrotationmodifier.h"
#include "fcdcolourtintmodifier.h"
#include "fcdparticleagesizemodifier.h"
#include "fcdrandomaccelmodifier.h"
#include "fcdrandomoffsetmodifier.h"
#include "fcdrotationmodifier.h"
#include "fcdtranslationmodifier.h"
#include "fcdvelocityalignmodifier.h"
#include "fcdworldagesizemodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDParticleModifier, FCDObject)

FCDParticleModifier* FCDParticleModifier::Create(FCDocument* document, int type)
{
    // The code arrives as a plain int, so it may lie outside the enum: 8 gives an
    // FCDParticleAgeSizeModifier, while 9 or -1 reaches the default and gives null, which callers
    // must expect. A new kind needs its own case here.
    switch (type) {
    case BASIC_ROTATION:
        return new FCDBasicRotationModifier(document);
    case ROTATION:
        return new FCDRotationModifier(document);
    case VELOCITY_ALIGN:
        return new FCDVelocityAlignModifier(document);
    case TRANSLATION:
        return new FCDTranslationModifier(document);
    case RANDOM_ACCEL:
        return new FCDRandomAccelModifier(document);
    case RANDOM_OFFSET:
        return new FCDRandomOffsetModifier(document);
    case COLOUR_TINT:
        return new FCDColourTintModifier(document);
    case WORLD_AGE_SIZE:
        return new FCDWorldAgeSizeModifier(document);
    case PARTICLE_AGE_SIZE:
        return new FCDParticleAgeSizeModifier(document);
    default:
        return nullptr;
    }
}
