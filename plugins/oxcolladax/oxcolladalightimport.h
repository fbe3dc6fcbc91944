#pragma once

#include "icio.h"

class OxNode;
struct OxColladaImportData;

// A light of the class the owner node's class attributes name, else of the
// document light's type, with the document light's colour. What the light
// cannot hold (an ambient light, an attenuation, a spot's own exponent) is
// counted in `d` for the read's one warning.
class OxColladaLightImport {
public:
    // Null when the instance has no light or no owner node, and for an ambient light.
    static OxNode* createLight(ICioLightInstance* instance, OxColladaImportData& d);
};
