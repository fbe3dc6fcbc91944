#pragma once

#include "dlflatness.h"
#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>

class DlTrimLoops;

// A non-uniform rational B-spline patch, diced over [umin,umax] x [vmin,vmax];
// control points from "P" or homogeneous "Pw", without what the trim loops (if any) cut away.
// Diced to the flatness when one is given; empty with a reason for bad input.
DlMesh dlCreateNuPatch(int nu, int uorder, const float* uknot, float umin, float umax, int nv, int vorder, const float* vknot,
                       float vmin, float vmax, const DlParamList& params, const DlTrimLoops* trim, std::string* error,
                       DlFlatness* flatness = nullptr);
