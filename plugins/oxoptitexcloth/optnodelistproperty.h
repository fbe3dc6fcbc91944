#pragma once

#include "oxproperty.h"

// A property holding a list of scene nodes.
class OptNodeListProperty : public OxProperty {
    Q_OBJECT
public:
    OptNodeListProperty();
};
