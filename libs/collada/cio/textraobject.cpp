/*
 * Defines the virtual destructor of the extra objects' base out of line.
 */
#include "textraobject.h"

TExtraObject::~TExtraObject() = default;
