#pragma once

#include <string>

#include "fcdeffectparametersurfaceinit.h"

// Initialised as a render target of a buffer, with an optional text.
class FCDEffectParameterSurfaceInitAsTarget : public FCDEffectParameterSurfaceInit {
public:
    enum Buffer { COLOR = 0, DEPTH = 1, STENCIL = 2, UNKNOWN = 4 };

    FCDEffectParameterSurfaceInitAsTarget() : FCDEffectParameterSurfaceInit(AS_TARGET) {}

    Buffer buffer = COLOR;
    std::string text;
};
