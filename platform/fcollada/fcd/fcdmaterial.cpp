/*
 * Implements the object type of FCDMaterial, based on FCDEntity.
 */
#include "fcdmaterial.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMaterial, FCDEntity)
