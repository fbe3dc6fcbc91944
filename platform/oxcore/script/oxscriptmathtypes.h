#pragma once

#include "oxmatrix4.h"
#include "oxquat.h"
#include "oxvec3.h"

#include <QMetaType>

// Vectors, rotations and transforms travel through scripts as variants:
// `new OxVec3( x, y, z )`, `new OxQuat( x, y, z, w )` and `new OxMatrix4()`
// (the identity) or `new OxMatrix4( m0, ..., m15 )` (row by row) make them,
// and slots taking them accept them.
Q_DECLARE_METATYPE(OxVec3)
Q_DECLARE_METATYPE(OxQuat)
Q_DECLARE_METATYPE(OxMatrix4)
