/*
 * Implements the object type of shader code pieces, whose accessors are inline in the header.
 */
#include "fcdeffectcode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectCode, FCDObject)
