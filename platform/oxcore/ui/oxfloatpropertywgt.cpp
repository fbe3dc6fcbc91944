/*
 * Ties a float slider to a numeric property. The user's changes go to applySliderValue, and
 * updateSlider copies limits, display and value back.
 */
#include "oxfloatpropertywgt.h"

#include "oxfloatslider.h"
#include "oxnumericproperty.h"

OxFloatPropertyWgt::OxFloatPropertyWgt(QWidget* parent, const QString& name)
    : OxSliderPropertyWgt(new OxFloatSlider(nullptr, QStringLiteral("PropertySlider")), parent, name)
{
    connect(getFloatSlider(), &OxFloatSlider::valueChanged, this, [this](float value) { applySliderValue(value); });
}

OxFloatSlider* OxFloatPropertyWgt::getFloatSlider() const
{
    return static_cast<OxFloatSlider*>(getSlider());
}

void OxFloatPropertyWgt::updateSlider(const OxNumericProperty& property)
{
    OxFloatSlider* slider = getFloatSlider();
    // Limits and clamping go in before the value, so that it is set under this property's range
    // and not the previous one.
    slider->setMinMax(float(property.getMinDouble()), float(property.getMaxDouble()));
    slider->setClamped(property.isClamped());
    slider->setSensitivity(property.getSensitivity());
    slider->setDisplayAsPercent(property.getDisplayAsPercent());
    slider->setValue(float(property.getDoubleValue()));
}
