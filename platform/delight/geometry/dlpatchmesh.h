#pragma once

#include "dlflatness.h"
#include "dlmesh.h"
#include "dlparamlist.h"

#include <string>

// A basis matrix and its step, as RiBasis sets them.
struct DlBasis {
    float m[4][4];
    int step;
};

// Bilinear and bicubic patches and patch meshes (RiPatch is a 2x2 or 4x4
// patch mesh), bicubic ones diced to the flatness when one is given.
// Returns an empty mesh with a reason for inconsistent input.
DlMesh dlCreatePatchMesh(const std::string& type, int nu, const std::string& uwrap, int nv, const std::string& vwrap,
                         const DlParamList& params, const DlBasis& ubasis, const DlBasis& vbasis, std::string* error,
                         DlFlatness* flatness = nullptr);
