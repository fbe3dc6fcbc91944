#pragma once

class QImage;

// How the render editor mixes its Secondary picture into the Primary: the
// gradient's start and end (0..1) and the Secondary's placement as Qt
// alignment flags (2 right, 4 centre; 64 bottom, 128 centre; else the
// top-left corner).
struct LuBlendOptions {
    float rangeMin = 0.25f;
    float rangeMax = 0.75f;
    int alignH = 0;
    int alignV = 0;
};

// Blend modes: 1 horizontal and 2 vertical gradient, 3 multiply, 4 add,
// 5 subtract, 6 by the Secondary's alpha, 7 overlay. Every pixel of `result`
// (of the Primary's size) becomes opaque; outside the Secondary, and for
// any other mode, it is the Primary's.
void blendPictures(const QImage& primary, const QImage& secondary, QImage& result, float strength, int mode,
                   const LuBlendOptions& options);
