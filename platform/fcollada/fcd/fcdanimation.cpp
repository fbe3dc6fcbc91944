/*
 * Defines the object type of FCDAnimation, with FCDEntity as its parent type.
 */
#include "fcdanimation.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimation, FCDEntity)
