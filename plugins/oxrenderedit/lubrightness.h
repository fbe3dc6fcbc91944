#pragma once

class QImage;

// The render editor's brightness adjustment of `source` into `target` (of
// the same size; both may be the same picture): a contrast curve on the HSV
// value pivoting at one half, a gain on red, green and blue, and an offset
// weighted per channel. Every written pixel is opaque.
void applyBrightness(const QImage* source, QImage* target, float contrast, float gain, float offset);
