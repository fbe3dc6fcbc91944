#pragma once

#include "oxproperty.h"

// A property shown as a button that runs an action.
class OptActionProperty : public OxProperty {
    Q_OBJECT
public:
    OptActionProperty();
};
