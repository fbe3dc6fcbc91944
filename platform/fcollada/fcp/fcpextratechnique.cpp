/*
 * Sets up the type record of extra-technique plug-ins, under FUPlugin.
 */
#include "fcpextratechnique.h"

FU_IMPLEMENT_OBJECT_TYPE(FCPExtraTechnique, FUPlugin)
