/*
 * Defines the object type of FCDAnimationClip, with FCDEntity as its parent type.
 */
#include "fcdanimationclip.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimationClip, FCDEntity)
