/*
 * Implements the document model's base object type, based on FUTrackable.
 */
#include "fcdobject.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDObject, FUTrackable)
