/*
 * Specialises the slider row for whole numbers: the base class keeps the slider, and updateSlider
 * fills it from the property.
 */
#pragma once

#include "oxsliderpropertywgt.h"

class OxIntSlider;

// The row of an integer property (OxIntProperty).
class OXCORE_EXPORT OxIntPropertyWgt : public OxSliderPropertyWgt {
    Q_OBJECT
public:
    explicit OxIntPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    OxIntSlider* getIntSlider() const;

protected:
    void updateSlider(const OxNumericProperty& property) override;
};
