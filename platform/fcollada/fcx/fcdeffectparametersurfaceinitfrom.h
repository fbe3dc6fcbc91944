#pragma once

#include <string>
#include <vector>

#include "fcdeffectparametersurfaceinit.h"

// Initialised from images: per image, its mip level, slice and cube face.
class FCDEffectParameterSurfaceInitFrom : public FCDEffectParameterSurfaceInit {
public:
    FCDEffectParameterSurfaceInitFrom() : FCDEffectParameterSurfaceInit(FROM) {}

    std::vector<std::string> mip;
    std::vector<std::string> slice;
    std::vector<std::string> face;
};
