#include "lufloatslider.h"

LuFloatSlider::LuFloatSlider(QWidget* parent, const QString& name) : OxFloatSlider(parent, name) {}

QRect LuFloatSlider::calcSliderRect() const
{
    const QRect text = OxSlider::calcTextRect();
    return QRect(QPoint(0, text.top()), QPoint(text.left() + 10, text.bottom()));
}

QRect LuFloatSlider::calcTextRect() const
{
    return OxSlider::calcTextRect().adjusted(10, 0, 0, 0);
}

QRect LuFloatSlider::calcEditRect() const
{
    return OxSlider::calcEditRect();
}
