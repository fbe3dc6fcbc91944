#include "oxfloatslider.h"

OxFloatSlider::OxFloatSlider(QWidget* parent, const QString& name) : OxSlider(parent, name) {}

void OxFloatSlider::setMinMax(float minimum, float maximum)
{
    m_range.setMinMax(minimum, maximum);
    update();
}

void OxFloatSlider::setClamped(bool clamped)
{
    m_range.setClamped(clamped);
    update();
}

void OxFloatSlider::setSensitivity(float sensitivity)
{
    m_range.setSensitivity(sensitivity);
}

void OxFloatSlider::setDisplayAsPercent(bool percent)
{
    m_range.setDisplayAsPercent(percent);
    update();
}

void OxFloatSlider::setIndeterminate(bool indeterminate)
{
    m_indeterminate = indeterminate;
    update();
}

void OxFloatSlider::setValue(float value)
{
    m_range.setValue(value);
    m_indeterminate = false;
    update();
}

QString OxFloatSlider::valueText() const
{
    return m_indeterminate ? QStringLiteral("-") : m_range.text();
}

double OxFloatSlider::valueFraction() const
{
    return m_indeterminate ? -1.0 : m_range.fraction();
}

void OxFloatSlider::beginDrag()
{
    m_range.beginDrag();
}

void OxFloatSlider::dragBy(int pixels)
{
    userChanged(m_range.dragBy(pixels));
}

void OxFloatSlider::cancelDrag()
{
    userChanged(m_range.cancelDrag());
}

bool OxFloatSlider::setValueFromText(const QString& text)
{
    double value = 0.0;
    if (!m_range.parse(text, value))
        return false;
    userChanged(m_range.setValue(value));
    return true;
}

void OxFloatSlider::userChanged(bool changed)
{
    if (!changed && !m_indeterminate)
        return;
    m_indeterminate = false;
    emit valueChanged(getValue());
}
