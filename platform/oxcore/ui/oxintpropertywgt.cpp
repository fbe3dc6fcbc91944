/*
 * Connects an integer slider with a numeric property whose values are doubles: updateSlider
 * carries the property into the slider, and the slider's valueChanged carries user changes back.
 */
#include "oxintpropertywgt.h"

#include "oxintslider.h"
#include "oxnumericproperty.h"

#include <climits>
#include <cmath>

namespace {
// Property limits may lie far outside the range of an int.
int toSliderInt(double value)
{
    // Clamped before rounding, as a double beyond the int range has no defined conversion: 1e12
    // becomes 2147483647. Halves round away from zero, so 2.5 gives 3.
    return int(std::lround(qBound(double(INT_MIN), value, double(INT_MAX))));
}
} // namespace

OxIntPropertyWgt::OxIntPropertyWgt(QWidget* parent, const QString& name)
    : OxSliderPropertyWgt(new OxIntSlider(nullptr, QStringLiteral("PropertySlider")), parent, name)
{
    connect(getIntSlider(), &OxIntSlider::valueChanged, this, [this](int value) { applySliderValue(value); });
}

OxIntSlider* OxIntPropertyWgt::getIntSlider() const
{
    // The cast holds because the constructor gives the base class an OxIntSlider.
    return static_cast<OxIntSlider*>(getSlider());
}

void OxIntPropertyWgt::updateSlider(const OxNumericProperty& property)
{
    OxIntSlider* slider = getIntSlider();
    // Limits and clamping go in before the value, so that it never meets those of an earlier
    // property.
    slider->setMinMax(toSliderInt(property.getMinDouble()), toSliderInt(property.getMaxDouble()));
    slider->setClamped(property.isClamped());
    slider->setSensitivity(property.getSensitivity());
    slider->setValue(toSliderInt(property.getDoubleValue()));
}
