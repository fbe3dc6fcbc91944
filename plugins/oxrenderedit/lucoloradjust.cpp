/*
 * Multiplies three channels of every pixel by their factors, either directly in red, green and
 * blue or by way of HSV and back. Null pictures are ignored.
 */
#include "lucoloradjust.h"

#include <QColor>
#include <QImage>

#include <algorithm>

namespace {

// Truncates, then limits: 200 times 1.5 is 300 and becomes 255, and a negative factor gives 0.
int scaled(int channel, float factor)
{
    return std::clamp(int(float(channel) * factor), 0, 255);
}

QRgb scaledHsv(QRgb pixel, float f1, float f2, float f3)
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    QColor(pixel).getHsv(&hue, &saturation, &value);
    // The remainder keeps the sign, so a grey's hue of -1 ends at 0.
    int newHue = int(float(hue) * f1) % 360;
    // Hue 300 times 1.5 wraps from 450 to 90. A grey may take hue 0 because its saturation of 0
    // stays 0 when scaled.
    if (newHue <= 0)
        newHue = 0;
    QColor colour;
    colour.setHsv(newHue, scaled(saturation, f2), scaled(value, f3), 255);
    return qRgb(std::clamp(colour.red(), 0, 255), std::clamp(colour.green(), 0, 255), std::clamp(colour.blue(), 0, 255));
}

} // namespace

void adjustColors(const QImage* source, QImage* target, int colorType, float f1, float f2, float f3)
{
    if (!source || !target)
        return;
    for (int x = 0; x < source->width(); ++x) {
        for (int y = 0; y < source->height(); ++y) {
            const QRgb pixel = source->pixel(x, y);
            if (colorType == 1)
                target->setPixel(x, y, scaledHsv(pixel, f1, f2, f3));
            else
                target->setPixel(x, y, qRgb(scaled(qRed(pixel), f1), scaled(qGreen(pixel), f2), scaled(qBlue(pixel), f3)));
        }
    }
}
