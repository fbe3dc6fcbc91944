#pragma once

#include "oxquat.h"
#include "oxvec3.h"

#include <QMetaType>

// Vectors and rotations travel through scripts as variants: `new OxVec3( x,
// y, z )` and `new OxQuat( x, y, z, w )` make them, and slots taking them
// accept them.
Q_DECLARE_METATYPE(OxVec3)
Q_DECLARE_METATYPE(OxQuat)
