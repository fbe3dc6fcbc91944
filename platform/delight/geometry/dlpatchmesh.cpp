/*
 * Splits a control mesh into patches, dices each one with dlDiceGrid and joins the results into
 * one mesh. A patch is a function of its own (u, v) that reads its control points from the shared
 * array, wrapping the indices for periodic meshes. The dicing counts are settled for all patches
 * before the first is diced.
 */
#include "dlpatchmesh.h"

#include "dlflatness.h"
#include "dlgrid.h"
#include "dlprimvars.h"

#include <algorithm>

namespace dlpatch {

constexpr int kDice = 8;

// Weights of the four control points at t for a cubic basis: [t^3 t^2 t 1] * M.
void cubicWeights(const DlBasis& b, float t, float w[4])
{
    // Row i of the matrix belongs to a power of t and column k to a control point, so at t = 0
    // just the last row counts.
    const float T[4] = {t * t * t, t * t, t, 1};
    for (int k = 0; k < 4; ++k)
        w[k] = T[0] * b.m[0][k] + T[1] * b.m[1][k] + T[2] * b.m[2][k] + T[3] * b.m[3][k];
}

int patchCount(int n, bool periodic, int order, int step)
{
    // Bilinear patches advance one point at a time whatever the basis step; a periodic direction
    // adds the patch that closes the loop.
    if (order == 2)
        return periodic ? n : n - 1;
    // With step 3, 7 points give (7 - 4) / 3 + 1 = 2 patches, and 6 periodic points also give 2.
    return periodic ? n / step : (n - 4) / step + 1;
}

void appendMesh(DlMesh& into, const DlMesh& part)
{
    // Taken before P grows: with 81 points already there, index 5 of the part becomes 86. Points
    // on shared edges are repeated, not merged.
    const int base = int(into.P.size());
    into.P.insert(into.P.end(), part.P.begin(), part.P.end());
    into.N.insert(into.N.end(), part.N.begin(), part.N.end());
    into.st.insert(into.st.end(), part.st.begin(), part.st.end());
    into.Cs.insert(into.Cs.end(), part.Cs.begin(), part.Cs.end());
    into.Os.insert(into.Os.end(), part.Os.begin(), part.Os.end());
    for (int i : part.triangles)
        into.triangles.push_back(i + base);
}

} // namespace dlpatch

DlMesh dlCreatePatchMesh(const std::string& type, int nu, const std::string& uwrap, int nv, const std::string& vwrap,
                         const DlParamList& params, const DlBasis& ubasis, const DlBasis& vbasis, std::string* error,
                         DlFlatness* flatness)
{
    const bool cubic = type == "bicubic";
    if (!cubic && type != "bilinear") {
        *error = "unknown patch type \"" + type + "\"";
        return DlMesh();
    }
    const int order = cubic ? 4 : 2;
    const std::vector<DlVec3> P = DlPrimVars(params).positions();
    if (nu < order || nv < order || int(P.size()) < nu * nv) {
        *error = "not enough control points";
        return DlMesh();
    }
    const bool uPeriodic = uwrap == "periodic", vPeriodic = vwrap == "periodic";
    const int pu = dlpatch::patchCount(nu, uPeriodic, order, ubasis.step);
    const int pv = dlpatch::patchCount(nv, vPeriodic, order, vbasis.step);
    const auto patchSurface = [&](int i, int j) -> DlSurfaceFunction {
        const int u0 = cubic ? i * ubasis.step : i, v0 = cubic ? j * vbasis.step : j;
        // u0 and v0 are copied because they end with patchSurface; the rest is referenced and
        // lives until the mesh is done.
        return [&, u0, v0](float u, float v) {
            float wu[4], wv[4];
            if (cubic) {
                dlpatch::cubicWeights(ubasis, u, wu);
                dlpatch::cubicWeights(vbasis, v, wv);
            } else {
                wu[0] = 1 - u, wu[1] = u, wv[0] = 1 - v, wv[1] = v;
            }
            DlVec3 p;
            // For bilinear patches order is 2, so the unset weights 2 and 3 are never read.
            for (int b = 0; b < order; ++b)
                for (int a = 0; a < order; ++a)
                    p += P[((v0 + b) % nv) * nu + (u0 + a) % nu] * (wu[a] * wv[b]);
            return p;
        };
    };
    // Every patch is diced alike, as finely as the most curved one needs, so that neighbours share their edges.
    int diceU = cubic ? dlpatch::kDice : 1, diceV = diceU;
    if (flatness && cubic) {
        int finestU = 1, finestV = 1;
        for (int j = 0; j < pv; ++j)
            for (int i = 0; i < pu; ++i) {
                // Each patch starts from the default counts, not from what the previous patch was
                // given.
                int u = diceU, v = diceV;
                flatness->gridSize(patchSurface(i, j), u, v);
                finestU = std::max(finestU, u), finestV = std::max(finestV, v);
            }
        // The quad limit is shared out evenly: 1000 quads over 10 patches leave 100 for each.
        const size_t perPatch = std::max<size_t>(1, flatness->maxQuads() / size_t(pu * pv));
        flatness->capToQuads(finestU, finestV, perPatch);
        diceU = finestU, diceV = finestV;
    }
    DlMesh mesh;
    mesh.facing = DlMesh::ByNormals;
    for (int j = 0; j < pv; ++j)
        for (int i = 0; i < pu; ++i) {
            DlMesh part = dlDiceGrid(patchSurface(i, j), diceU, diceV, params);
            // Texture coordinates run over the whole mesh.
            for (size_t k = 0; k + 1 < part.st.size(); k += 2) {
                // In the second of two patches along u, a local 0.5 becomes (1 + 0.5) / 2 = 0.75.
                part.st[k] = (i + part.st[k]) / pu;
                part.st[k + 1] = (j + part.st[k + 1]) / pv;
            }
            dlpatch::appendMesh(mesh, part);
        }
    return mesh;
}
