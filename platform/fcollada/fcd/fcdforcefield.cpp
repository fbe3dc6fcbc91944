#include "fcdforcefield.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceField, FCDEntity)
