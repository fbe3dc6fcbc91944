#pragma once

#include "icio.h"

class OxNode;

// A camera of the class the owner node's class attributes name, else a
// basic perspective or orthographic camera.
class OxColladaCameraImport {
public:
    // Null when the instance has no camera or no owner node.
    static OxNode* createCamera(ICioCameraInstance* instance);
};
