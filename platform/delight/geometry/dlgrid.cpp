#include "dlgrid.h"

#include "dlflatness.h"

#include <algorithm>

namespace {

// A surface closed around one parameter (a full sweep, a torus's tube) meets itself
// where the parameter ends: the points there are given the first row's exactly, as
// sin(2 pi) is not quite 0, and a ray could slip through the seam between them (or
// cross it twice), which a solid's count of crossings would take for a way in or out.
// `count` points along the parameter, `rows` across, `along` and `across` the index steps.
void weldSeam(DlMesh& mesh, int count, int rows, int along, int across)
{
    float size = 0, gap = 0;
    for (int r = 0; r < rows; ++r) {
        const DlVec3 first = mesh.P[size_t(r * across)], last = mesh.P[size_t(r * across + (count - 1) * along)];
        size = std::max(size, dlLength(mesh.P[size_t(r * across + (count / 2) * along)] - first));
        gap = std::max(gap, dlLength(last - first));
    }
    if (!(size > 0) || gap > 1e-5f * size)
        return;
    for (int r = 0; r < rows; ++r) {
        const size_t first = size_t(r * across), last = size_t(r * across + (count - 1) * along);
        mesh.P[last] = mesh.P[first];
        mesh.N[last] = mesh.N[first] = dlNormalize(mesh.N[first] + mesh.N[last]);
    }
}

} // namespace

DlMesh dlDiceGrid(const DlSurfaceFunction& surface, int nu, int nv, const DlParamList& params, DlFlatness* flatness)
{
    if (flatness)
        flatness->gridSize(surface, nu, nv);
    DlMesh mesh;
    mesh.facing = DlMesh::ByNormals;
    const float h = 1e-3f;
    float cs[3], os[3];
    const bool haveCs = params.getFloats("Cs", cs, 3), haveOs = params.getFloats("Os", os, 3);
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float u = float(i) / nu, v = float(j) / nv;
            mesh.P.push_back(surface(u, v));
            // Step inwards at the edges and away from degenerate poles. At a pole one
            // derivative vanishes, in floating point only nearly and then pointing anywhere
            // (at a sphere's poles, backwards): it is told by its length beside the other's.
            DlVec3 n;
            for (float vv : {v, v < 0.5f ? v + 2 * h : v - 2 * h}) {
                const float u0 = std::max(0.0f, u - h), u1 = std::min(1.0f, u + h);
                const float v0 = std::max(0.0f, vv - h), v1 = std::min(1.0f, vv + h);
                const DlVec3 du = surface(u1, vv) - surface(u0, vv), dv = surface(u, v1) - surface(u, v0);
                n = dlCross(du, dv);
                const float lu = dlLength(du), lv = dlLength(dv);
                if (dlLength(n) > 1e-12f && std::min(lu, lv) > 1e-4f * std::max(lu, lv))
                    break;
            }
            mesh.N.push_back(dlNormalize(n));
            mesh.st.push_back(u);
            mesh.st.push_back(v);
            if (haveCs)
                mesh.Cs.emplace_back(cs[0], cs[1], cs[2]);
            if (haveOs)
                mesh.Os.emplace_back(os[0], os[1], os[2]);
        }
    weldSeam(mesh, nu + 1, nv + 1, 1, nu + 1);
    weldSeam(mesh, nv + 1, nu + 1, nu + 1, 1);
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const int a = j * (nu + 1) + i, b = a + 1, c = a + nu + 1, d = c + 1;
            mesh.addTriangle(a, b, d);
            mesh.addTriangle(a, d, c);
        }
    return mesh;
}
