#pragma once

#include "icio.h"

class OxNode;

// A light of the class the owner node's class attributes name, else of the
// document light's type, with the document light's colour.
class OxColladaLightImport {
public:
    // Null when the instance has no light or no owner node.
    static OxNode* createLight(ICioLightInstance* instance);
};
