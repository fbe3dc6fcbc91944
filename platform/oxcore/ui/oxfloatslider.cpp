/*
 * Adds an indeterminate state to the number slider, which shows "-" and no position until a value
 * is set or the user makes a change.
 */
#include "oxfloatslider.h"

OxFloatSlider::OxFloatSlider(QWidget* parent, const QString& name) : OxNumberSlider(false, parent, name) {}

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
    m_indeterminate = false;
    setNumber(value);
}

QString OxFloatSlider::valueText() const
{
    return m_indeterminate ? QStringLiteral("-") : OxNumberSlider::valueText();
}

double OxFloatSlider::valueFraction() const
{
    return m_indeterminate ? -1.0 : OxNumberSlider::valueFraction();
}

void OxFloatSlider::userChanged(bool changed)
{
    // From the indeterminate state even an unchanged number counts as a choice and is announced.
    if (!changed && !m_indeterminate)
        return;
    m_indeterminate = false;
    emit valueChanged(getValue());
}
