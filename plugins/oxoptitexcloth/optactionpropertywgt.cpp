#include "optactionpropertywgt.h"

OptActionPropertyWgt::OptActionPropertyWgt() {}
