/*
 * Implements the object type of FCDImage, based on FCDEntity.
 */
#include "fcdimage.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDImage, FCDEntity)
