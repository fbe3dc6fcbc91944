/*
 * Measures one channel of a picture and moves it along a three-point curve. fillHistogram counts
 * the channel and leaves the bounds that serve as the curve's a, b and c; applyLevels then sends
 * both the histogram and the pixels through levelMap. The channel is not written directly: a pixel
 * is scaled by the ratio of new to old value, so the histogram passed in must have been filled for
 * the same type.
 */
#include "lulevels.h"

#include "luchannel.h"
#include "luhistogram.h"
#include "oxfloatcolor.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The pixel with its channel for `type` scaled by `factor`. A factor that is
// not finite (a type value of 0, or 0 / 0 on the curve) sets the scaled
// channels to 0.
OxFloatColor scaledPixel(QRgb pixel, int type, float factor)
{
    OxFloatColor colour(pixel);
    const bool finite = std::isfinite(factor);
    const auto scale = [finite, factor](float& channel) { channel = finite ? channel * factor : 0.0f; };
    switch (type) {
    case 1:
        scale(colour.r);
        break;
    case 2:
        scale(colour.g);
        break;
    case 3:
        scale(colour.b);
        break;
    case 0:
    case 4:
    case 5:
        scale(colour.r);
        scale(colour.g);
        scale(colour.b);
        break;
    case 7:
    case 8: {
        int hue = 0;
        int saturation = 0;
        int value = 0;
        // A grey has no hue and reads as -1, which setHsv accepts again.
        QColor(pixel).getHsv(&hue, &saturation, &value);
        int& scaled = type == 7 ? saturation : value;
        scaled = finite ? limitedChannel(float(scaled) * factor) : 0;
        QColor result;
        result.setHsv(hue, saturation, value, 255);
        // The colour built from HSV is opaque, so the pixel's own alpha is carried over it.
        const float alpha = colour.a;
        colour = OxFloatColor(result.rgb());
        colour.a = alpha;
        break;
    }
    default:
        break;
    }
    return colour;
}

} // namespace

float typeValue(const OxFloatColor& colour, const QColor& qcolour, int type)
{
    switch (type) {
    case 1:
        return colour.r;
    case 2:
        return colour.g;
    case 3:
        return colour.b;
    case 0:
        return (colour.r + colour.g + colour.b) / 3.0f;
    case 4:
        return std::min({colour.r, colour.g, colour.b});
    case 5:
        return std::max({colour.r, colour.g, colour.b});
    case 7:
        return float(qcolour.hsvSaturation()) / 255.0f;
    default:
        return float(qcolour.value()) / 255.0f;
    }
}

void fillHistogram(const QImage* image, int type, LuHistogram* histogram)
{
    if (!histogram)
        return;
    histogram->clear();
    // A null image skips the counting and leaves an empty histogram, whose statistics are still
    // computed.
    for (int x = 0; image && x < image->width(); ++x) {
        for (int y = 0; y < image->height(); ++y) {
            const QRgb pixel = image->pixel(x, y);
            const float t = std::min(typeValue(OxFloatColor(pixel), QColor(pixel), type), 1.0f);
            const float level = std::max(std::min(t * 255.0f, 255.0f), 0.0f);
            // The fraction is cut off: a channel of 0.5 gives 127.5 and counts in bin 127.
            histogram->add(int(level), 1.0f);
        }
    }
    histogram->computeStats();
}

float levelMap(float x, float a, float b, float c, float lo, float mid, float hi)
{
    if (x < lo)
        return 0.0f;
    if (x > hi)
        return 1.0f;
    if (x < mid) {
        // With a, b, c = 0, 0.5, 1 and lo, mid, hi = 0.2, 0.6, 1, an x of 0.4 gives 0.5 * 0.2 /
        // 0.4 = 0.25; above mid, 0.8 gives 0.75.
        float d = (b - a) * (x - lo) / (mid - lo);
        // Written as a negation so that a NaN becomes 0 too; a plain d <= 0 would let it through.
        if (!(d > 0.0f))
            d = 0.0f;
        return a + d;
    }
    return b + (c - b) * (x - mid) / (hi - mid);
}

void remapHistogram(const LuHistogram& source, LuHistogram& target, float lo, float mid, float hi)
{
    // Source and target must be two objects: the loop overwrites target's bins while it still
    // looks up positions in source.
    target = source;
    const float step = 1.0f / 255.0f;
    for (int i = 0; i < 256; ++i) {
        const float x = float(i) * step;
        const float y = levelMap(x, source.lowBound(), source.midpoint(), source.highBound(), lo, mid, hi);
        // A position that is not a number reads as an empty bin.
        target.set(i, std::isnan(y) ? 0.0f : float(source.valueAtPos(y)));
    }
    target.computeStats();
    // Set after the copy, which brought the source's bounds along.
    target.setBounds(lo, mid, hi);
}

void applyLevels(const QImage* source, QImage* target, const LuHistogram& first, LuHistogram& remapped, int type, float lo,
                 float mid, float hi)
{
    if (!source || !target)
        return;
    const int width = source->width();
    const int height = source->height();
    remapHistogram(first, remapped, lo, mid, hi);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Each pixel is read before its own place is written and no neighbour is used, which
            // is what lets source and target be one picture.
            const QRgb pixel = source->pixel(x, y);
            const float alpha = OxFloatColor(pixel).a;
            const float t = typeValue(OxFloatColor(pixel), QColor(pixel), type);
            const float mapped = levelMap(t, first.lowBound(), first.midpoint(), first.highBound(), lo, mid, hi);
            // A value of 0.4 mapped to 0.25 gives the factor 0.625, so red 0.4 and green 0.2
            // become 0.25 and 0.125 and keep their ratio.
            const OxFloatColor colour = scaledPixel(pixel, type, mapped / t);
            target->setPixel(
                x, y, qRgba(floatToChannel(colour.r), floatToChannel(colour.g), floatToChannel(colour.b), floatToChannel(alpha)));
        }
    }
}
