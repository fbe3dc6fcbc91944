/*
 * Mixes a second picture into a first, pixel by pixel, with channels as floats from 0 to 1.
 * blendPictures places the Secondary once, then derives a mixing weight from the strength and, by
 * mode, from the pixel's position or the Secondary's alpha.
 */
#include "lublendoptions.h"

#include "luchannel.h"

#include <QImage>

#include <algorithm>

namespace {

// With a size of 100 and a secondary size of 40, nearFlag gives 60, centreFlag 30 and anything
// else 0. A larger Secondary would give a negative offset; the limit of 0 crops it at the right or
// bottom instead.
int secondaryOffset(int align, int nearFlag, int centreFlag, int size, int secondarySize)
{
    int offset = 0;
    if (align == nearFlag)
        offset = size - secondarySize;
    else if (align == centreFlag)
        offset = (size - secondarySize) / 2;
    return std::max(offset, 0);
}

// The gradient's weight at `position` (0..1); a start equal to the end
// gives a step, as the not-a-number of 0 / 0 counts as 0.
float gradientWeight(float position, const LuBlendOptions& options)
{
    // From 0.25 to 0.75, position 0.5 weighs 0.5 and 0.9 is limited to 1. A start above the end
    // reverses the gradient.
    float weight = (position - options.rangeMin) / (options.rangeMax - options.rangeMin);
    if (!(weight > 0.0f))
        weight = 0.0f;
    return std::min(weight, 1.0f);
}

float position(int at, int size)
{
    // The last pixel maps to 1. Testing for 0 first avoids 0 / 0 in a picture one pixel wide or
    // high.
    return at == 0 ? 0.0f : float(at) / float(size - 1);
}

float channel(int value)
{
    return float(value) / 255.0f;
}

} // namespace

void blendPictures(const QImage& primary, const QImage& secondary, QImage& result, float strength, int mode,
                   const LuBlendOptions& options)
{
    const int width = result.width();
    const int height = result.height();
    const int ox = secondaryOffset(options.alignH, Qt::AlignRight, Qt::AlignHCenter, width, secondary.width());
    const int oy = secondaryOffset(options.alignV, Qt::AlignBottom, Qt::AlignVCenter, height, secondary.height());
    // setPixel takes a colour-table index in indexed formats, so the result must be a 32-bit
    // picture before colours are written.
    if (result.format() != QImage::Format_ARGB32 && result.format() != QImage::Format_RGB32)
        result = result.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const QRgb p = primary.pixel(x, y);
            const float pc[3] = {channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p))};
            float c[3] = {pc[0], pc[1], pc[2]};
            const QPoint at(x - ox, y - oy);
            if (mode >= 1 && mode <= 7 && secondary.valid(at)) {
                const QRgb q = secondary.pixel(at);
                const float qc[3] = {channel(qRed(q)), channel(qGreen(q)), channel(qBlue(q))};
                float k = strength;
                if (mode == 1)
                    k = strength * gradientWeight(position(x, width), options);
                else if (mode == 2)
                    k = strength * gradientWeight(position(y, height), options);
                else if (mode == 6)
                    k = strength * channel(qAlpha(q));
                for (int i = 0; i < 3; ++i) {
                    if (mode == 3)
                        c[i] = pc[i] + strength * (pc[i] * qc[i]);
                    else if (mode == 5)
                        c[i] = pc[i] - strength * qc[i];
                    else
                        c[i] = pc[i] * (1.0f - k) + qc[i] * k;
                }
            }
            // Sums may leave 0..1 and are limited here: in mode 3 at full strength, 0.8 and 0.9
            // give 1.52, stored as 255.
            result.setPixel(x, y, qRgba(floatToChannel(c[0]), floatToChannel(c[1]), floatToChannel(c[2]), 255));
        }
    }
}
