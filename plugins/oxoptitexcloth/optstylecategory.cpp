#include "optstylecategory.h"

OptStyleCategory::OptStyleCategory() = default;
