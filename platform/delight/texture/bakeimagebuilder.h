#pragma once

#include "bakesample.h"

#include <QImage>

#include <vector>

// Turns baked samples into a square image: samples falling on one pixel are averaged and
// every pixel no sample reached takes the colour of the nearest covered pixel, so that
// texture filtering across seams finds no black gaps.
class BakeImageBuilder {
public:
    // A size x size image in QImage::Format_RGBA64; black when there is no usable sample.
    // Samples outside 0..1 are ignored.
    static QImage build(const std::vector<BakeSample>& samples, int size);
};
