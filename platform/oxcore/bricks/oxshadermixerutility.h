#pragma once

#include "oxcore_export.h"

#include <QString>

// Helpers the shader mixer and the bricks share.
class OXCORE_EXPORT OxShaderMixerUtility {
public:
    // A name no earlier call returned, usable as a shading-language identifier.
    static QString getNewToken();
};
