/*
 * Implements the object type of FCDGeometry, based on FCDEntity.
 */
#include "fcdgeometry.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometry, FCDEntity)
