/*
 * Copies the source into the target and inverts the copy there, bypassing applyPixels.
 */
#include "luimagefiltercolornegate.h"

#include <QImage>

void LuImageFilterColorNegate::apply(const QImage* source, QImage* target, void*)
{
    if (!source || !target)
        return;
    *target = source->copy();
    target->invertPixels(QImage::InvertRgb);
}
