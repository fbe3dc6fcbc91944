#include "dlpatchmesh.h"

#include "dlgrid.h"
#include "dlprimvars.h"

namespace dlpatch {

constexpr int kDice = 8;

// Weights of the four control points at t for a cubic basis: [t^3 t^2 t 1] * M.
void cubicWeights(const DlBasis& b, float t, float w[4])
{
    const float T[4] = {t * t * t, t * t, t, 1};
    for (int k = 0; k < 4; ++k)
        w[k] = T[0] * b.m[0][k] + T[1] * b.m[1][k] + T[2] * b.m[2][k] + T[3] * b.m[3][k];
}

int patchCount(int n, bool periodic, int order, int step)
{
    if (order == 2)
        return periodic ? n : n - 1;
    return periodic ? n / step : (n - 4) / step + 1;
}

void appendMesh(DlMesh& into, const DlMesh& part)
{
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
                         const DlParamList& params, const DlBasis& ubasis, const DlBasis& vbasis, std::string* error)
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
    DlMesh mesh;
    mesh.facing = DlMesh::ByNormals;
    for (int j = 0; j < pv; ++j)
        for (int i = 0; i < pu; ++i) {
            const int u0 = cubic ? i * ubasis.step : i, v0 = cubic ? j * vbasis.step : j;
            auto control = [&](int a, int b) { return P[((v0 + b) % nv) * nu + (u0 + a) % nu]; };
            auto surface = [&](float u, float v) {
                float wu[4], wv[4];
                if (cubic) {
                    dlpatch::cubicWeights(ubasis, u, wu);
                    dlpatch::cubicWeights(vbasis, v, wv);
                } else {
                    wu[0] = 1 - u, wu[1] = u, wv[0] = 1 - v, wv[1] = v;
                }
                DlVec3 p;
                for (int b = 0; b < order; ++b)
                    for (int a = 0; a < order; ++a)
                        p += control(a, b) * (wu[a] * wv[b]);
                return p;
            };
            DlMesh part = dlDiceGrid(surface, cubic ? dlpatch::kDice : 1, cubic ? dlpatch::kDice : 1, params);
            // Texture coordinates run over the whole mesh.
            for (size_t k = 0; k + 1 < part.st.size(); k += 2) {
                part.st[k] = (i + part.st[k]) / pu;
                part.st[k + 1] = (j + part.st[k + 1]) / pv;
            }
            dlpatch::appendMesh(mesh, part);
        }
    return mesh;
}
