#pragma once

class LuHistogram;
class OxFloatColor;
class QColor;
class QImage;

// The render editor's levels: one channel of a picture, chosen by a level
// type (8 value, 1 red, 2 green, 3 blue, 0 RGB average, 4 RGB low, 5 RGB
// high, 7 saturation), remapped through a curve of three points.

// The pixel's channel for `type`, 0..1; the value for an unknown type.
float typeValue(const OxFloatColor& colour, const QColor& qcolour, int type);
// Counts the pixels of `image` per level of the channel, with its bounds.
void fillHistogram(const QImage* image, int type, LuHistogram* histogram);
// The curve taking lo..mid onto a..b and mid..hi onto b..c: 0 below lo, 1
// above hi. Not a number where mid equals hi at x = hi.
float levelMap(float x, float a, float b, float c, float lo, float mid, float hi);
// `target` becomes `source` as the curve shows it, carrying the settings as
// its bounds.
void remapHistogram(const LuHistogram& source, LuHistogram& target, float lo, float mid, float hi);
// Remaps `first` into `remapped`, then moves each pixel's channel along the
// curve; the pixels keep their alpha. `source` and `target` may be the same.
void applyLevels(const QImage* source, QImage* target, const LuHistogram& first, LuHistogram& remapped, int type, float lo,
                 float mid, float hi);
