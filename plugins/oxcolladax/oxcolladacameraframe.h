#pragma once

// The frame of the core's cameras, whose focal lengths are millimetres of a
// 36 x 24 mm frame: what document views are converted through.
struct OxColladaCameraFrame {
    static constexpr float kAspect = 1.5f;
    // Millimetres.
    static constexpr float kHalfHeight = 12.0f;
};
