#pragma once

#include "oxbasicpropertywgt.h"

// The row of an OptActionProperty.
class OptActionPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    OptActionPropertyWgt();
};
