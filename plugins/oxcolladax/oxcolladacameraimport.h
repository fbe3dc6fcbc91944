#pragma once

#include "icio.h"

class OxNode;

// A camera of the class the owner node's class attributes name, else a
// basic perspective or orthographic camera, with the file's field of view
// or magnification and clipping planes (lengths times `unitScale`).
class OxColladaCameraImport {
public:
    // Null when the instance has no camera or no owner node.
    static OxNode* createCamera(ICioCameraInstance* instance, double unitScale);
};
