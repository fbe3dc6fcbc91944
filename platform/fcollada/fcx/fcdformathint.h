#pragma once

#include <cstdint>
#include <vector>

// What a surface's format should offer when its exact format is unknown;
// zero means not given.
struct FCDFormatHint {
    enum Channels { CHANNELS_NONE = 0, RGB, RGBA, L, LA, D, XYZ, XYZW };
    enum Range { RANGE_NONE = 0, SNORM, UNORM, SINT, UINT, FLOAT, RANGE_LOW };
    enum Precision { PRECISION_NONE = 0, PRECISION_LOW, MID, HIGH };
    enum Option { SRGB_GAMMA = 0, NORMALIZED3, NORMALIZED4, COMPRESSABLE };

    uint32_t channels = CHANNELS_NONE;
    uint32_t range = RANGE_NONE;
    uint32_t precision = PRECISION_NONE;
    std::vector<uint32_t> options;
};
