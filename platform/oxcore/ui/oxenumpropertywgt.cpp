/*
 * Ties an enum slider to a choice property in both directions. The slider's valueChanged carries
 * the user's index to applySliderValue, while updateSlider rebuilds the slider from the property.
 */
#include "oxenumpropertywgt.h"

#include "oxenumproperty.h"
#include "oxenumslider.h"

OxEnumPropertyWgt::OxEnumPropertyWgt(QWidget* parent, const QString& name)
    : OxSliderPropertyWgt(new OxEnumSlider(nullptr, QStringLiteral("PropertySlider")), parent, name)
{
    connect(getEnumSlider(), &OxEnumSlider::valueChanged, this, [this](int index) { applySliderValue(index); });
}

OxEnumSlider* OxEnumPropertyWgt::getEnumSlider() const
{
    // The cast holds because the constructor hands the base class an OxEnumSlider.
    return static_cast<OxEnumSlider*>(getSlider());
}

void OxEnumPropertyWgt::updateSlider(const OxNumericProperty& property)
{
    OxEnumSlider* slider = getEnumSlider();
    slider->clear();
    if (const auto* choices = qobject_cast<const OxEnumProperty*>(&property))
        for (int i = 0; i < choices->getNumItems(); ++i)
            slider->addItem(choices->getItem(i));
    // The items have to be in place first, since setIndex ignores an index outside the list; item
    // 0 then stays current.
    slider->setIndex(int(property.getDoubleValue()));
}
