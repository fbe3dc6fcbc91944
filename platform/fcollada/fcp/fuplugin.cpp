/*
 * Sets up the type record of plug-ins, under FUTrackable.
 */
#include "fuplugin.h"

FU_IMPLEMENT_OBJECT_TYPE(FUPlugin, FUTrackable)
