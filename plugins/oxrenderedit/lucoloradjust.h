#pragma once

class QImage;

// Scales the 8-bit channels of `source` into `target` (both may be the same
// picture) by three factors: red, green and blue for `colorType` 0, hue,
// saturation and value for 1. Every written pixel is opaque.
void adjustColors(const QImage* source, QImage* target, int colorType, float f1, float f2, float f3);
