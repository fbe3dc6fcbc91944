#pragma once

#include "fcdeffectparametersurfaceinit.h"

// A cube map from one image holding all faces, a primary image or one image per face.
class FCDEffectParameterSurfaceInitCube : public FCDEffectParameterSurfaceInit {
public:
    enum CubeKind { ALL = 0, PRIMARY, FACE };

    FCDEffectParameterSurfaceInitCube() : FCDEffectParameterSurfaceInit(CUBE) {}

    CubeKind cubeKind = ALL;
};
