/*
 * Builds both slider classes through one template, so they get identical settings. The template
 * relies only on setters of the same name, not on a common base class.
 */
#include "lusliderfactory.h"

#include "lufloatslider.h"

namespace {

template <class Slider> Slider* setUpSlider(Slider* slider, float min, float max, float value)
{
    slider->setTextEditable(true);
    // The range is set before the value, so `value` is applied with its final limits already in
    // place.
    slider->setMinMax(min, max);
    slider->setValue(value);
    slider->setClamped(true);
    slider->setDisplayAsPercent(true);
    return slider;
}

} // namespace

OxFloatSlider* createFloatSlider(QWidget* parent, float min, float max, float value)
{
    return setUpSlider(new OxFloatSlider(parent, QString()), min, max, value);
}

LuFloatSlider* createLuFloatSlider(QWidget* parent, float min, float max, float value)
{
    return setUpSlider(new LuFloatSlider(parent, QString()), min, max, value);
}
