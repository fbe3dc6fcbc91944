#include "optactionproperty.h"

OptActionProperty::OptActionProperty() {}
