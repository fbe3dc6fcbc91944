#include "dlgrid.h"

#include "dlflatness.h"

#include <algorithm>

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
            // Step inwards at the edges and away from degenerate poles.
            DlVec3 n;
            for (float vv : {v, v < 0.5f ? v + 2 * h : v - 2 * h}) {
                const float u0 = std::max(0.0f, u - h), u1 = std::min(1.0f, u + h);
                const float v0 = std::max(0.0f, vv - h), v1 = std::min(1.0f, vv + h);
                n = dlCross(surface(u1, vv) - surface(u0, vv), surface(u, v1) - surface(u, v0));
                if (dlLength(n) > 1e-12f)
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
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const int a = j * (nu + 1) + i, b = a + 1, c = a + nu + 1, d = c + 1;
            mesh.addTriangle(a, b, d);
            mesh.addTriangle(a, d, c);
        }
    return mesh;
}
