/*
 * Adjusts each pixel in two stages: the contrast curve changes the HSV value while keeping hue and
 * saturation, then gain and offset act on the resulting red, green and blue. A null picture leaves
 * everything untouched.
 */
#include "lubrightness.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The value curve; the power in double precision from single-precision
// operands (a contrast of 0 makes 1 / contrast infinite: values split at one half).
int curvedValue(int value, float contrast)
{
    // A contrast of 2 lifts 64 to 90 and lowers 191 to 159, both toward the middle; below 1 it
    // spreads them apart.
    const float n = float(value) / 255.0f;
    float curved;
    if (n < 0.5f) {
        const float base = 2.0f * n;
        const float exponent = 1.0f / contrast;
        curved = float(0.5 * std::pow(double(base), double(exponent)));
    } else {
        const float base = 2.0f * n - 1.0f;
        curved = float(0.5 + 0.5 * std::pow(double(base), double(contrast)));
    }
    return std::min(int(curved * 255.0f), 255);
}

int offsetChannel(int channel, float gain, double offset)
{
    // The gained channel is truncated before the offset is added: 100 with gain 1.5 and offset 10
    // gives 160.
    return std::clamp(int(double(int(float(channel) * gain)) + offset), 0, 255);
}

} // namespace

void applyBrightness(const QImage* source, QImage* target, float contrast, float gain, float offset)
{
    if (!source || !target)
        return;
    // An offset of 0.1 adds about 17.9 to red, 10.5 to green and 22.6 to blue.
    const double redOffset = double(offset) * 0.701 * 255.0;
    const double greenOffset = double(offset) * 0.413 * 255.0;
    const double blueOffset = double(offset) * 0.886 * 255.0;
    for (int x = 0; x < source->width(); ++x) {
        for (int y = 0; y < source->height(); ++y) {
            int hue = 0;
            int saturation = 0;
            int value = 0;
            QColor(source->pixel(x, y)).getHsv(&hue, &saturation, &value);
            const QColor curved = QColor::fromHsv(hue, saturation, curvedValue(value, contrast), 255);
            target->setPixel(x, y,
                             qRgb(offsetChannel(curved.red(), gain, redOffset), offsetChannel(curved.green(), gain, greenOffset),
                                  offsetChannel(curved.blue(), gain, blueOffset)));
        }
    }
}
