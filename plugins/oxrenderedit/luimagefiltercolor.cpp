/*
 * Copies the source to give the target its size and format, then overwrites each pixel with what
 * processColor makes of it. The default processColor changes nothing, so a subclass overrides it
 * or replaces applyPixels altogether.
 */
#include "luimagefiltercolor.h"

#include "oxfloatcolor.h"

#include <QImage>

#include <algorithm>

void LuImageFilterColor::apply(const QImage* source, QImage* target, void* context)
{
    applyPixels(source, target, context);
}

bool LuImageFilterColor::canApply(const QImage* source, const QImage* target)
{
    return source && target && !source->isNull();
}

void LuImageFilterColor::applyPixels(const QImage* source, QImage* target, void* context)
{
    if (!canApply(source, target))
        return;
    *target = source->copy();
    // Truncates, then clamps: 0.5 becomes 127, and 1.2 becomes 306 and then 255.
    auto channel = [](float value) { return std::clamp(int(value * 255.0f), 0, 255); };
    for (int y = 0; y < source->height(); ++y) {
        for (int x = 0; x < source->width(); ++x) {
            OxFloatColor out;
            processColor(OxFloatColor(source->pixel(x, y)), &out, context);
            // qRgb sets alpha to 255, so the source's alpha is not carried over.
            target->setPixel(x, y, qRgb(channel(out.red()), channel(out.green()), channel(out.blue())));
        }
    }
}

void LuImageFilterColor::processColor(OxFloatColor in, OxFloatColor* out, void*)
{
    *out = in;
}
