#include "dlnupatch.h"

#include "dlgrid.h"
#include "dlnurbs.h"

#include <algorithm>
#include <vector>

namespace dlnupatch {

constexpr int kDicePerSpan = 4;

} // namespace dlnupatch

DlMesh dlCreateNuPatch(int nu, int uorder, const float* uknot, float umin, float umax, int nv, int vorder, const float* vknot,
                       float vmin, float vmax, const DlParamList& params, std::string* error)
{
    if (nu < uorder || nv < vorder || uorder < 2 || vorder < 2 || !uknot || !vknot || !dlnurbs::knotsValid(nu, uorder, uknot) ||
        !dlnurbs::knotsValid(nv, vorder, vknot)) {
        *error = "inconsistent orders, counts or knots";
        return DlMesh();
    }
    const std::vector<float> cp = dlnurbs::homogeneousPoints(params);
    if (int(cp.size()) < 4 * nu * nv) {
        *error = "not enough control points";
        return DlMesh();
    }
    auto surface = [&](float u, float v) {
        const float uu = umin + u * (umax - umin), vv = vmin + v * (vmax - vmin);
        const std::vector<float> bu = dlnurbs::basis(nu, uorder, uknot, uu);
        const std::vector<float> bv = dlnurbs::basis(nv, vorder, vknot, vv);
        float x = 0, y = 0, z = 0, w = 0;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const float b = bu[size_t(i)] * bv[size_t(j)];
                if (b == 0)
                    continue;
                const float* c = &cp[size_t(4 * (j * nu + i))];
                x += b * c[0], y += b * c[1], z += b * c[2], w += b * c[3];
            }
        return w != 0 ? DlVec3(x / w, y / w, z / w) : DlVec3(x, y, z);
    };
    return dlDiceGrid(surface, std::max(1, (nu - uorder + 1) * dlnupatch::kDicePerSpan),
                      std::max(1, (nv - vorder + 1) * dlnupatch::kDicePerSpan), params);
}
