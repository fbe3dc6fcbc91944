#pragma once

#include "fcdeffectparametersurfaceinit.h"

// A volume from one image holding all depths or from a primary image.
class FCDEffectParameterSurfaceInitVolume : public FCDEffectParameterSurfaceInit {
public:
    enum VolumeKind { ALL = 0, PRIMARY };

    FCDEffectParameterSurfaceInitVolume() : FCDEffectParameterSurfaceInit(VOLUME) {}

    VolumeKind volumeKind = ALL;
};
