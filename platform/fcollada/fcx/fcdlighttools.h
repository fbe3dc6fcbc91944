#pragma once

#include "fcollada_export.h"

class FCDAnimationCurve;
class FCDLight;

// Conversions of light settings that other applications describe differently.
class FCOLLADA_EXPORT FCDLightTools {
public:
    // A spot's penumbra in degrees around its cone (the light's fall-off
    // angle): a positive penumbra widens the outer angle to fall-off + 2p; a
    // negative one keeps the outer angle at the cone and narrows the fall-off
    // angle to cone + 2p. An animated penumbra's curve moves to the outer
    // angle, every key output and tangent y mapped by a -> cone + 2a, so the
    // outer angle follows it.
    static void LoadPenumbra(FCDLight* light, float penumbra, FCDAnimationCurve* penumbraCurve = nullptr);
};
