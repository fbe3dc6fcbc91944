#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"
#include "dlpatchmesh.h"

#include <string>
#include <vector>

class DlFlatness;

// Points and curves, rendered as thin ribbons that face the eye; eye is the
// camera position in object space, widths come from "width" or "constantwidth".
// Curved pieces take a fixed number of steps, or with a flatness as many as
// keep them that flat on screen.
DlMesh dlCreatePoints(int npoints, const DlParamList& params, const DlVec3& eye);
DlMesh dlCreateCurves(const std::string& type, const std::vector<int>& verticesPerCurve, const std::string& wrap,
                      const DlParamList& params, const DlBasis& basis, const DlVec3& eye, std::string* error,
                      DlFlatness* flatness = nullptr);
// Non-uniform rational B-spline curves, each over [min, max] of its knots; control points from "P" or "Pw".
DlMesh dlCreateNuCurves(const std::vector<int>& verticesPerCurve, const std::vector<int>& orders, const float* knots,
                        const float* min, const float* max, const DlParamList& params, const DlVec3& eye, std::string* error,
                        DlFlatness* flatness = nullptr);
