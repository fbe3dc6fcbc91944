/*
 * Works entirely through Qt's image operations, flipping first and then turning the flipped
 * result.
 */
#include "luimageorientation.h"

#include <QImage>
#include <QTransform>

void flipRotate(const QImage* source, QImage* target, int flipMode, int rotStep)
{
    if (!source || !target)
        return;
    switch (flipMode) {
    case 0:
        *target = source->copy();
        break;
    case 1:
        *target = source->mirrored(true, false);
        break;
    case 2:
        *target = source->mirrored(false, true);
        break;
    default:
        break;
    }
    // An unknown flip mode still gets here and turns what the target already held.
    if (rotStep >= 1 && rotStep <= 3)
        *target = target->transformed(QTransform().rotate(90.0 * rotStep));
}
