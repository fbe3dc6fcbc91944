#pragma once

// One baked shading sample: texture coordinates (u across, v down the image, both 0..1)
// and the colour found there.
struct BakeSample {
    float u = 0, v = 0;
    float r = 0, g = 0, b = 0;
};
