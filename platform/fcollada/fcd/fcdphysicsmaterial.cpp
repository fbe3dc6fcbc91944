/*
 * Defines the material's object type, with FCDEntity as its parent.
 */
#include "fcdphysicsmaterial.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDPhysicsMaterial, FCDEntity)
