#pragma once

#include "oxbasicpropertywgt.h"

// The row of an OptNodeListProperty.
class OptNodeListPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    OptNodeListPropertyWgt();
};
