/*
 * Defines the object type of FCDController, with FCDEntity as its parent type.
 */
#include "fcdcontroller.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDController, FCDEntity)
