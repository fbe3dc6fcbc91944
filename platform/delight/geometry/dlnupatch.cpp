/*
 * Checks the orders, counts and knots, then evaluates the rational surface as a basis-weighted sum
 * of homogeneous control points and hands that function to dlDiceGrid. Trimming comes last and
 * works on the finished triangles, so cut edges are only as smooth as the dicing.
 */
#include "dlnupatch.h"

#include "dlgrid.h"
#include "dlnurbs.h"
#include "dltrimloops.h"

#include <algorithm>
#include <vector>

namespace dlnupatch {

constexpr int kDicePerSpan = 4;
// Trimmed patches are diced finer so that the cut edges follow the loops.
constexpr int kTrimmedDicePerSpan = 16;

} // namespace dlnupatch

DlMesh dlCreateNuPatch(int nu, int uorder, const float* uknot, float umin, float umax, int nv, int vorder, const float* vknot,
                       float vmin, float vmax, const DlParamList& params, const DlTrimLoops* trim, std::string* error,
                       DlFlatness* flatness)
{
    // The null tests must precede knotsValid, which reads nu + uorder knots without checking the
    // pointer.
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
    // Captures by reference, so this function is valid only while this call runs.
    auto surface = [&](float u, float v) {
        const float uu = umin + u * (umax - umin), vv = vmin + v * (vmax - vmin);
        const std::vector<float> bu = dlnurbs::basis(nu, uorder, uknot, uu);
        const std::vector<float> bv = dlnurbs::basis(nv, vorder, vknot, vv);
        float x = 0, y = 0, z = 0, w = 0;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const float b = bu[size_t(i)] * bv[size_t(j)];
                // A basis function is zero outside its own spans, so most control points of a
                // large patch drop out here.
                if (b == 0)
                    continue;
                const float* c = &cp[size_t(4 * (j * nu + i))];
                x += b * c[0], y += b * c[1], z += b * c[2], w += b * c[3];
            }
        // When the weights sum to zero there is nothing to divide by, and the undivided sum is
        // returned.
        return w != 0 ? DlVec3(x / w, y / w, z / w) : DlVec3(x, y, z);
    };
    // Quads follow the span count: 7 control points of order 4 make 4 spans, so 16 quads, or 64
    // when trimmed.
    const int dice = trim ? dlnupatch::kTrimmedDicePerSpan : dlnupatch::kDicePerSpan;
    DlMesh mesh =
        dlDiceGrid(surface, std::max(1, (nu - uorder + 1) * dice), std::max(1, (nv - vorder + 1) * dice), params, flatness);
    if (trim) {
        // Triangles whose middle lies in the cut-away part go; the grid's st are its (u, v) over [0, 1].
        std::vector<int> kept;
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            float s = 0, r = 0;
            for (size_t k = 0; k < 3; ++k) {
                s += mesh.st[2 * size_t(mesh.triangles[t + k])] / 3;
                r += mesh.st[2 * size_t(mesh.triangles[t + k]) + 1] / 3;
            }
            if (!trim->cutsAway(umin + s * (umax - umin), vmin + r * (vmax - vmin)))
                kept.insert(kept.end(), mesh.triangles.begin() + long(t), mesh.triangles.begin() + long(t) + 3);
        }
        // Only the index list shrinks; vertices of dropped triangles stay in P.
        mesh.triangles = std::move(kept);
    }
    return mesh;
}
