/*
 * Defines the object type of FCDEffect, with FCDEntity as its parent type.
 */
#include "fcdeffect.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffect, FCDEntity)
