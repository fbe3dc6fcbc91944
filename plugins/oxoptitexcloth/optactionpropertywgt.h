#pragma once

#include "oxbasicpropertywgt.h"

// The row of an OptActionProperty: one button, "Execute" until a property
// gives it its label.
class OptActionPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    OptActionPropertyWgt();

    void addProperty(OxProperty* property) override;

public Q_SLOTS:
    void actionBtnPressed();
};
