#pragma once

#include "dlmath.h"

struct DlRay {
    DlVec3 origin;
    DlVec3 direction; // need not be unit length; t is measured in its units
    float tMin = 0;
    float tMax = 1e30f;
    int timeSlice = -1; // the part of the shutter a camera sample sees; -1 sees moving geometry at every time
};

struct DlHit {
    int triangle = -1;         // in the scene's own triangles, or in the instanced object's when instance >= 0
    int instance = -1;         // the object instance hit; -1 for the scene's own triangles
    float t = 0, u = 0, v = 0; // barycentrics of vertices 1 and 2
};
