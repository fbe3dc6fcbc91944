#include "lufloatslider.h"

LuFloatSlider::LuFloatSlider(QWidget* parent, const QString& name) : OxFloatSlider(parent, name) {}

// The base slider writes its value text across its whole bar, so its text
// rectangle is its bar rectangle. Asking the base's calcTextRect here would
// read back this slider's own last bar and never leave an empty start.
QRect LuFloatSlider::baseTextRect() const
{
    return OxSlider::calcSliderRect();
}

QRect LuFloatSlider::calcSliderRect() const
{
    const QRect text = baseTextRect();
    return QRect(QPoint(0, text.top()), QPoint(text.left() + 10, text.bottom()));
}

QRect LuFloatSlider::calcTextRect() const
{
    return baseTextRect().adjusted(10, 0, 0, 0);
}

QRect LuFloatSlider::calcEditRect() const
{
    return OxSlider::calcEditRect();
}
