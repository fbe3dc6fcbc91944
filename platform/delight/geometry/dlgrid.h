#pragma once

#include "dlmesh.h"
#include "dlparamlist.h"

#include <functional>

class DlFlatness;

using DlSurfaceFunction = std::function<DlVec3(float u, float v)>;

// Dices a parametric surface P(u, v) over [0,1]^2 into nu x nv quads with
// normals dP/du x dP/dv (outside by the RenderMan convention) and st = (u, v);
// with a flatness, nu x nv is only the grid the dicing is decided on.
DlMesh dlDiceGrid(const DlSurfaceFunction& surface, int nu, int nv, const DlParamList& params, DlFlatness* flatness = nullptr);
