#include "dlpolygonmesh.h"

#include "dlprimvars.h"
#include "dltriangulator.h"

#include <algorithm>

DlMesh dlCreatePolygonMesh(DlIntSpan loopsPerFace, DlIntSpan verticesPerLoop, DlIntSpan vertices, const DlParamList& params,
                           std::string* error)
{
    DlMesh mesh;
    const DlPrimVars vars(params);
    std::vector<DlVec3> positions = vars.positions();
    const int pointCount = int(positions.size());
    const int nfaces = loopsPerFace.empty() ? int(verticesPerLoop.size()) : int(loopsPerFace.size());
    for (int v : vertices)
        if (v < 0 || v >= pointCount) {
            *error = "vertex index " + std::to_string(v) + " out of range (" + std::to_string(pointCount) + " points)";
            return mesh;
        }
    const bool perCorner = vars.needsCorners();
    if (!perCorner) {
        const bool perVertexValues = vars.hasNormals() || vars.hasColors() || vars.hasOpacities() || vars.hasTextureCoordinates();
        for (int v = 0; perVertexValues && v < pointCount; ++v) {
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
        mesh.P = std::move(positions);
    }
    const auto loopFits = [&](int loop, int corner) {
        if (loop < int(verticesPerLoop.size()) && verticesPerLoop[loop] >= 0 &&
            size_t(corner) + size_t(verticesPerLoop[loop]) <= vertices.size())
            return true;
        *error = "more vertices referenced than given";
        return false;
    };
    // Fans give corners - 2 * faces triangles; holes and concave faces a few more.
    mesh.triangles.reserve(3 * size_t(std::max(0, int(vertices.size()) - 2 * nfaces)));
    std::vector<std::vector<int>> faceLoops; // mesh vertex indices; reused so that faces allocate nothing
    int loop = 0, corner = 0;
    for (int f = 0; f < nfaces; ++f) {
        const int loops = loopsPerFace.empty() ? 1 : loopsPerFace[f];
        if (loops == 1 && !perCorner) {
            // Triangles and quads that share their vertices: a fan straight from
            // the index list keeps big meshes fast.
            if (!loopFits(loop, corner))
                return DlMesh();
            const int count = verticesPerLoop[loop];
            if (count <= 4) {
                for (int k = 1; k + 1 < count; ++k)
                    mesh.addTriangle(vertices[corner], vertices[corner + k], vertices[corner + k + 1]);
                corner += count;
                ++loop;
                continue;
            }
        }
        // No more rings than there are loop sizes left: a bad count fails below, not here.
        faceLoops.resize(std::clamp(loops, 0, std::max(0, int(verticesPerLoop.size()) - loop)));
        for (int l = 0; l < loops; ++l, ++loop) {
            if (!loopFits(loop, corner))
                return DlMesh();
            std::vector<int>& ring = faceLoops[l];
            ring.clear();
            for (int k = 0; k < verticesPerLoop[loop]; ++k, ++corner) {
                const int v = vertices[corner];
                if (!perCorner) {
                    ring.push_back(v);
                    continue;
                }
                ring.push_back(int(mesh.P.size()));
                mesh.P.push_back(positions[v]);
                if (vars.hasNormals())
                    mesh.N.push_back(vars.normal(f, corner, v));
                if (vars.hasColors())
                    mesh.Cs.push_back(vars.color(f, corner, v));
                if (vars.hasOpacities())
                    mesh.Os.push_back(vars.opacity(f, corner, v));
                if (vars.hasTextureCoordinates()) {
                    float s, t;
                    vars.textureCoordinates(f, corner, v, s, t);
                    mesh.st.push_back(s);
                    mesh.st.push_back(t);
                }
            }
        }
        const std::vector<int>& outer = faceLoops.empty() ? std::vector<int>() : faceLoops[0];
        if (outer.size() < 3)
            continue;
        if (faceLoops.size() == 1 && outer.size() <= 4) {
            // Triangles and quads: a fan is enough and keeps big meshes fast.
            for (size_t k = 1; k + 1 < outer.size(); ++k)
                mesh.addTriangle(outer[0], outer[k], outer[k + 1]);
        } else {
            const std::vector<int> triangles = dlTriangulate(mesh.P, faceLoops);
            mesh.triangles.insert(mesh.triangles.end(), triangles.begin(), triangles.end());
        }
    }
    return mesh;
}
