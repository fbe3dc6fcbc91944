#include "fcdlight.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDLight, FCDEntity)
