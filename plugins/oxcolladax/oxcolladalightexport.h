#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxLight;

// A scene light as a document light (spot, point, or directional for every
// other light) instantiated on the light's document node.
class OxColladaLightExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // False when there is no document, a null argument, or the light or its instance cannot be made.
    bool exportLight(OxLight* light, ICioNode* documentNode);
    // The spot fall-off exponent of a spread angle in degrees: 128 / d, with
    // d the quadratic of half the angle (0.0001 where it would be 0).
    static float spotFallOffExponent(float spreadAngle);
};
