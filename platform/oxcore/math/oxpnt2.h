#pragma once

#include "oxvec2.h"

// A 2-D point; the same storage as a vector, named for arrays of positions (UV maps).
using OxPnt2 = OxVec2;
