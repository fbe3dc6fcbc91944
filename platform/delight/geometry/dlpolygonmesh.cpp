#include "dlpolygonmesh.h"

#include "dlprimvars.h"

DlMesh dlCreatePolygonMesh(const std::vector<int>& loopsPerFace, const std::vector<int>& verticesPerLoop,
                           const std::vector<int>& vertices, const DlParamList& params, std::string* error) {
    DlMesh mesh;
    const DlPrimVars vars(params);
    const std::vector<DlVec3> positions = vars.positions();
    const int nfaces = loopsPerFace.empty() ? int(verticesPerLoop.size()) : int(loopsPerFace.size());
    for (int v : vertices)
        if (v < 0 || v >= int(positions.size())) {
            *error = "vertex index " + std::to_string(v) + " out of range (" +
                     std::to_string(positions.size()) + " points)";
            return mesh;
        }
    const bool perCorner = vars.needsCorners();
    if (!perCorner) {
        mesh.P = positions;
        for (int v = 0; v < int(positions.size()); ++v) {
            if (vars.hasNormals())
                mesh.N.push_back(vars.normal(0, 0, v));
            if (vars.hasColors())
                mesh.Cs.push_back(vars.color(0, 0, v));
            if (vars.hasOpacities())
                mesh.Os.push_back(vars.opacity(0, 0, v));
            if (vars.hasTextureCoordinates()) {
                float s, t;
                vars.textureCoordinates(0, 0, v, s, t);
                mesh.st.push_back(s);
                mesh.st.push_back(t);
            }
        }
    }
    int loop = 0, corner = 0;
    for (int f = 0; f < nfaces; ++f) {
        const int loops = loopsPerFace.empty() ? 1 : loopsPerFace[f];
        for (int l = 0; l < loops; ++l, ++loop) {
            if (loop >= int(verticesPerLoop.size()) ||
                corner + verticesPerLoop[loop] > int(vertices.size())) {
                *error = "more vertices referenced than given";
                return DlMesh();
            }
            const int n = verticesPerLoop[loop];
            if (l == 0 && n >= 3) {
                int first = corner;
                if (perCorner) {
                    first = int(mesh.P.size());
                    for (int k = 0; k < n; ++k) {
                        const int c = corner + k, v = vertices[c];
                        mesh.P.push_back(positions[v]);
                        if (vars.hasNormals())
                            mesh.N.push_back(vars.normal(f, c, v));
                        if (vars.hasColors())
                            mesh.Cs.push_back(vars.color(f, c, v));
                        if (vars.hasOpacities())
                            mesh.Os.push_back(vars.opacity(f, c, v));
                        if (vars.hasTextureCoordinates()) {
                            float s, t;
                            vars.textureCoordinates(f, c, v, s, t);
                            mesh.st.push_back(s);
                            mesh.st.push_back(t);
                        }
                    }
                    for (int k = 1; k + 1 < n; ++k)
                        mesh.addTriangle(first, first + k, first + k + 1);
                } else {
                    for (int k = 1; k + 1 < n; ++k)
                        mesh.addTriangle(vertices[first], vertices[first + k], vertices[first + k + 1]);
                }
            }
            corner += n;
        }
    }
    return mesh;
}
