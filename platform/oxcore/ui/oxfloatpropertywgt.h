/*
 * Declares the row that pairs a numeric property with an OxFloatSlider, which the constructor
 * creates and getFloatSlider hands back typed.
 */
#pragma once

#include "oxsliderpropertywgt.h"

class OxFloatSlider;

// The row of a floating-point property (OxFloatProperty).
class OXCORE_EXPORT OxFloatPropertyWgt : public OxSliderPropertyWgt {
    Q_OBJECT
public:
    explicit OxFloatPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    OxFloatSlider* getFloatSlider() const;

protected:
    void updateSlider(const OxNumericProperty& property) override;
};
