#pragma once

#include "oxcore_export.h"

// The image-quality settings of a render pass that is not an image render
// (bakes, texture conversions).
struct OXCORE_EXPORT OxRenderQualityOptions {
    int pixelFilter = 3;
    float xFilterWidth = 2.0f;
    float yFilterWidth = 2.0f;
    float gain = 1.0f;
    float gamma = 1.0f;
    float shadingRate = 1.0f;
    float xPixelSamples = 3.0f;
    float yPixelSamples = 3.0f;
    int rayTraceDepth = 2;
};
