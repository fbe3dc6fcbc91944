/*
 * Turns a penumbra given relative to a spot's cone into the light's outer and fall-off angles.
 */
#include "fcdlighttools.h"

#include "fcdanimated.h"
#include "fcdanimationcurve.h"
#include "fcdlight.h"

void FCDLightTools::LoadPenumbra(FCDLight* light, float penumbra, FCDAnimationCurve* penumbraCurve)
{
    if (light == nullptr)
        return;
    // Read before either angle changes, since the curve below needs the original cone too. With
    // cone 40, penumbra -5 gives outer 40 and fall-off 30.
    const float cone = light->GetFallOffAngle().Get();
    if (penumbra >= 0.0f) {
        light->GetOuterAngle() = cone + 2.0f * penumbra;
    } else {
        light->GetOuterAngle() = cone;
        light->GetFallOffAngle() = cone + 2.0f * penumbra;
    }
    if (penumbraCurve == nullptr)
        return;
    // The keys are changed in place, so passing the same curve twice would map it twice.
    for (size_t i = 0; i < penumbraCurve->GetKeyCount(); ++i) {
        FCDAnimationKey* key = penumbraCurve->GetKey(i);
        key->output = cone + 2.0f * key->output;
        key->inTangent.y = cone + 2.0f * key->inTangent.y;
        key->outTangent.y = cone + 2.0f * key->outTangent.y;
    }
    light->GetOuterAngle().GetOrCreateAnimated()->SetCurve(0, penumbraCurve);
}
