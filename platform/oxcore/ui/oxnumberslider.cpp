/*
 * Forwards each slider operation to one range object, which holds the number and does the parsing
 * and drag arithmetic. Changes made from code only repaint, while drags and typed text end in
 * userChanged, so a subclass can tell the user's edits from values set by the program.
 */
#include "oxnumberslider.h"

OxNumberSlider::OxNumberSlider(bool wholeNumbers, QWidget* parent, const QString& name)
    : OxSlider(parent, name), m_range(wholeNumbers)
{
}

void OxNumberSlider::setClamped(bool clamped)
{
    m_range.setClamped(clamped);
    update();
}

void OxNumberSlider::setSensitivity(float sensitivity)
{
    m_range.setSensitivity(sensitivity);
}

void OxNumberSlider::setRange(double minimum, double maximum)
{
    m_range.setMinMax(minimum, maximum);
    update();
}

void OxNumberSlider::setNumber(double value)
{
    m_range.setValue(value);
    update();
}

QString OxNumberSlider::valueText() const
{
    return m_range.text();
}

double OxNumberSlider::valueFraction() const
{
    return m_range.fraction();
}

void OxNumberSlider::beginDrag()
{
    m_range.beginDrag();
}

void OxNumberSlider::dragBy(int pixels)
{
    userChanged(m_range.dragBy(pixels));
}

void OxNumberSlider::cancelDrag()
{
    userChanged(m_range.cancelDrag());
}

bool OxNumberSlider::setValueFromText(const QString& text)
{
    double value = 0.0;
    // Unparsable text returns false before setValue is called. Text that parses returns true even
    // if the number stays the same; userChanged then receives false.
    if (!m_range.parse(text, value))
        return false;
    userChanged(m_range.setValue(value));
    return true;
}
