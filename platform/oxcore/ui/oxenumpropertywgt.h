#pragma once

#include "oxsliderpropertywgt.h"

class OxEnumSlider;

// The row of a choice property (OxEnumProperty): a slider over its items.
class OXCORE_EXPORT OxEnumPropertyWgt : public OxSliderPropertyWgt {
    Q_OBJECT
public:
    explicit OxEnumPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    OxEnumSlider* getEnumSlider() const;

protected:
    void updateSlider(const OxNumericProperty& property) override;
};
