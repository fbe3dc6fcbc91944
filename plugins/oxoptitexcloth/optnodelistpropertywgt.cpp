#include "optnodelistpropertywgt.h"

OptNodeListPropertyWgt::OptNodeListPropertyWgt() {}
