#include "dlnupatch.h"

#include "dlgrid.h"

#include <algorithm>
#include <vector>

namespace dlnurbs {

constexpr int kDicePerSpan = 4;

// The order-k B-spline basis functions at t (Cox-de Boor), one per control point.
std::vector<float> basis(int n, int order, const float* knot, float t)
{
    std::vector<float> b(size_t(n + order), 0.0f);
    // Clamp to the last non-empty span so that t = max still evaluates.
    int span = -1;
    for (int i = order - 1; i < n; ++i)
        if (knot[i] <= t && t <= knot[i + 1] && knot[i] < knot[i + 1])
            span = i;
    if (span < 0)
        return std::vector<float>(size_t(n), 0.0f);
    b[size_t(span)] = 1;
    for (int k = 2; k <= order; ++k)
        for (int i = 0; i + k <= n + order - 1 && i < n + order - k; ++i) {
            const float d1 = knot[i + k - 1] - knot[i], d2 = knot[i + k] - knot[i + 1];
            const float a = d1 > 0 ? (t - knot[i]) / d1 * b[size_t(i)] : 0.0f;
            const float c = d2 > 0 ? (knot[i + k] - t) / d2 * b[size_t(i + 1)] : 0.0f;
            b[size_t(i)] = a + c;
        }
    b.resize(size_t(n));
    return b;
}

bool knotsValid(int n, int order, const float* knot)
{
    for (int i = 0; i + 1 < n + order; ++i)
        if (knot[i] > knot[i + 1])
            return false;
    return true;
}

} // namespace dlnurbs

DlMesh dlCreateNuPatch(int nu, int uorder, const float* uknot, float umin, float umax, int nv, int vorder, const float* vknot,
                       float vmin, float vmax, const DlParamList& params, std::string* error)
{
    if (nu < uorder || nv < vorder || uorder < 2 || vorder < 2 || !uknot || !vknot || !dlnurbs::knotsValid(nu, uorder, uknot) ||
        !dlnurbs::knotsValid(nv, vorder, vknot)) {
        *error = "inconsistent orders, counts or knots";
        return DlMesh();
    }
    // Homogeneous control points: (x w, y w, z w, w) for "Pw", w = 1 for "P".
    std::vector<float> cp;
    if (const DlParam* pw = params.find("Pw"))
        cp = pw->floats;
    else if (const DlParam* p = params.find("P"))
        for (size_t i = 0; i + 2 < p->floats.size(); i += 3)
            cp.insert(cp.end(), {p->floats[i], p->floats[i + 1], p->floats[i + 2], 1.0f});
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
    return dlDiceGrid(surface, std::max(1, (nu - uorder + 1) * dlnurbs::kDicePerSpan),
                      std::max(1, (nv - vorder + 1) * dlnurbs::kDicePerSpan), params);
}
