#include "oxintslider.h"

OxIntSlider::OxIntSlider(QWidget* parent, const QString& name) : OxSlider(parent, name)
{
    m_range.setMinMax(0, 100);
    m_range.setSensitivity(0.2);
}

void OxIntSlider::setMinMax(int minimum, int maximum)
{
    m_range.setMinMax(minimum, maximum);
    update();
}

void OxIntSlider::setClamped(bool clamped)
{
    m_range.setClamped(clamped);
    update();
}

void OxIntSlider::setSensitivity(float sensitivity)
{
    m_range.setSensitivity(sensitivity);
}

void OxIntSlider::setValue(int value)
{
    m_range.setValue(value);
    update();
}

QString OxIntSlider::valueText() const
{
    return m_range.text();
}

double OxIntSlider::valueFraction() const
{
    return m_range.fraction();
}

void OxIntSlider::beginDrag()
{
    m_range.beginDrag();
}

void OxIntSlider::dragBy(int pixels)
{
    userChanged(m_range.dragBy(pixels));
}

void OxIntSlider::cancelDrag()
{
    userChanged(m_range.cancelDrag());
}

bool OxIntSlider::setValueFromText(const QString& text)
{
    double value = 0.0;
    if (!m_range.parse(text, value))
        return false;
    userChanged(m_range.setValue(value));
    return true;
}

void OxIntSlider::userChanged(bool changed)
{
    if (changed)
        emit valueChanged(getValue());
}
