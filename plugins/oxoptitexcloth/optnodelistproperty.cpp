#include "optnodelistproperty.h"

OptNodeListProperty::OptNodeListProperty() {}
