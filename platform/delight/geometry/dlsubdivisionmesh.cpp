#include "dlsubdivisionmesh.h"

#include "dlflatness.h"
#include "dlprimvars.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace dlsubdiv {

struct ControlMesh {
    std::vector<DlVec3> P;
    std::vector<int> faceSize, faceStart, corners; // corners: vertex per face corner
    std::vector<float> st;                         // two per corner; empty without texture coordinates
    std::vector<char> hole;                        // per face
    std::vector<char> sharpVertex;                 // per vertex: "corner" tag
    std::set<uint64_t> sharpEdges;                 // "crease" tag edges
    std::vector<int> splitEdges;                   // two per edge point: the ends of the edge it splits
};

uint64_t edgeKey(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

ControlMesh refine(const ControlMesh& m)
{
    const int nv = int(m.P.size()), nf = int(m.faceSize.size());
    std::unordered_map<uint64_t, int> edgeIndex;
    std::vector<int> edgeA, edgeB, edgeFaceCount;
    std::vector<DlVec3> edgeFaceSum;
    std::vector<DlVec3> facePoint(nf);
    for (int f = 0; f < nf; ++f) {
        DlVec3 sum;
        for (int k = 0; k < m.faceSize[f]; ++k)
            sum += m.P[m.corners[m.faceStart[f] + k]];
        facePoint[f] = sum / float(m.faceSize[f]);
    }
    std::vector<int> faceEdges(m.corners.size());
    for (int f = 0; f < nf; ++f) {
        const int n = m.faceSize[f], s = m.faceStart[f];
        for (int k = 0; k < n; ++k) {
            const int a = m.corners[s + k], b = m.corners[s + (k + 1) % n];
            auto [it, added] = edgeIndex.emplace(edgeKey(a, b), int(edgeA.size()));
            if (added) {
                edgeA.push_back(a);
                edgeB.push_back(b);
                edgeFaceCount.push_back(0);
                edgeFaceSum.emplace_back();
            }
            edgeFaceCount[it->second]++;
            edgeFaceSum[it->second] += facePoint[f];
            faceEdges[s + k] = it->second;
        }
    }
    const int ne = int(edgeA.size());
    std::vector<DlVec3> edgePoint(ne);
    std::vector<char> boundaryEdge(ne);
    for (int e = 0; e < ne; ++e) {
        const DlVec3 mid = (m.P[edgeA[e]] + m.P[edgeB[e]]) * 0.5f;
        boundaryEdge[e] = edgeFaceCount[e] != 2 || m.sharpEdges.count(edgeKey(edgeA[e], edgeB[e]));
        edgePoint[e] = boundaryEdge[e] ? mid : (mid + edgeFaceSum[e] / 2.0f) * 0.5f;
    }
    // Vertex points.
    std::vector<DlVec3> faceSum(nv), edgeMidSum(nv), boundarySum(nv);
    std::vector<int> valenceFaces(nv, 0), valenceEdges(nv, 0), boundaryCount(nv, 0);
    for (int f = 0; f < nf; ++f)
        for (int k = 0; k < m.faceSize[f]; ++k) {
            const int v = m.corners[m.faceStart[f] + k];
            faceSum[v] += facePoint[f];
            valenceFaces[v]++;
        }
    for (int e = 0; e < ne; ++e) {
        const DlVec3 mid = (m.P[edgeA[e]] + m.P[edgeB[e]]) * 0.5f;
        for (int v : {edgeA[e], edgeB[e]}) {
            edgeMidSum[v] += mid;
            valenceEdges[v]++;
            if (boundaryEdge[e]) {
                boundaryCount[v]++;
                boundarySum[v] += m.P[v == edgeA[e] ? edgeB[e] : edgeA[e]];
            }
        }
    }
    ControlMesh out;
    out.P.resize(nv + nf + ne);
    for (int v = 0; v < nv; ++v) {
        const DlVec3& S = m.P[v];
        if (valenceFaces[v] == 0 || m.sharpVertex[v]) {
            out.P[v] = S;
        } else if (boundaryCount[v] == 2 && valenceFaces[v] > 1) {
            // Boundaries and creases follow the curve rule.
            out.P[v] = (boundarySum[v] + S * 6.0f) / 8.0f;
        } else if (boundaryCount[v] > 0) {
            out.P[v] = S; // corner
        } else {
            const float n = float(valenceFaces[v]);
            const DlVec3 Q = faceSum[v] / n, R = edgeMidSum[v] / float(valenceEdges[v]);
            out.P[v] = (Q + R * 2.0f + S * (n - 3.0f)) / n;
        }
    }
    out.sharpVertex = m.sharpVertex;
    out.sharpVertex.resize(out.P.size(), 0);
    for (uint64_t key : m.sharpEdges) {
        const auto it = edgeIndex.find(key);
        if (it == edgeIndex.end())
            continue;
        const int mid = nv + nf + it->second;
        out.sharpEdges.insert(edgeKey(edgeA[it->second], mid));
        out.sharpEdges.insert(edgeKey(mid, edgeB[it->second]));
    }
    for (int f = 0; f < nf; ++f)
        out.P[nv + f] = facePoint[f];
    for (int e = 0; e < ne; ++e) {
        out.P[nv + nf + e] = edgePoint[e];
        out.splitEdges.push_back(edgeA[e]);
        out.splitEdges.push_back(edgeB[e]);
    }
    // Every face becomes one quad per corner.
    const bool haveSt = !m.st.empty();
    for (int f = 0; f < nf; ++f) {
        const int n = m.faceSize[f], s = m.faceStart[f];
        float cs = 0, ct = 0;
        if (haveSt)
            for (int k = 0; k < n; ++k) {
                cs += m.st[2 * (s + k)] / n;
                ct += m.st[2 * (s + k) + 1] / n;
            }
        for (int k = 0; k < n; ++k) {
            const int prev = (k + n - 1) % n, next = (k + 1) % n;
            out.faceStart.push_back(int(out.corners.size()));
            out.faceSize.push_back(4);
            out.hole.push_back(m.hole[f]);
            out.corners.push_back(m.corners[s + k]);
            out.corners.push_back(nv + nf + faceEdges[s + k]);
            out.corners.push_back(nv + f);
            out.corners.push_back(nv + nf + faceEdges[s + prev]);
            if (haveSt) {
                const float *a = &m.st[2 * (s + k)], *b = &m.st[2 * (s + next)], *p = &m.st[2 * (s + prev)];
                const float quad[8] = {a[0], a[1], (a[0] + b[0]) / 2, (a[1] + b[1]) / 2,
                                       cs,   ct,   (a[0] + p[0]) / 2, (a[1] + p[1]) / 2};
                out.st.insert(out.st.end(), quad, quad + 8);
            }
        }
    }
    return out;
}

// How far on screen the coarse mesh strays from the fine one refined from it: the largest
// distance of an edge's new point from the middle of the edge.
float largestDeviation(const ControlMesh& coarse, const ControlMesh& fine, const DlFlatness& flatness)
{
    const size_t firstEdgePoint = coarse.P.size() + coarse.faceSize.size();
    float largest = 0;
    for (size_t e = 0; 2 * e + 1 < fine.splitEdges.size(); ++e) {
        const DlVec3 middle = (coarse.P[fine.splitEdges[2 * e]] + coarse.P[fine.splitEdges[2 * e + 1]]) * 0.5f;
        float mx, my, px, py;
        if (flatness.toRaster(middle, mx, my) && flatness.toRaster(fine.P[firstEdgePoint + e], px, py))
            largest = std::max(largest, std::hypot(px - mx, py - my));
    }
    return largest;
}

// Refines until the mesh strays from the limit surface by no more than the flatness on
// screen, or the next step would pass the cap. Each step quarters the distance.
ControlMesh refineToFlatness(ControlMesh control, DlFlatness& flatness)
{
    constexpr int kMostLevels = 12;
    control = refine(control);
    for (int level = 1; level < kMostLevels && flatness.allows(4 * control.faceSize.size()); ++level) {
        ControlMesh next = refine(control);
        const float deviation = largestDeviation(control, next, flatness);
        if (deviation <= flatness.pixels())
            break;
        control = std::move(next);
        if (deviation / 4 <= flatness.pixels())
            break;
    }
    return control;
}

} // namespace dlsubdiv

DlMesh dlCreateSubdivisionMesh(const std::vector<int>& verticesPerFace, const std::vector<int>& vertices,
                               const DlSubdivisionTags& tags, const DlParamList& params, int levels, std::string* error,
                               DlFlatness* flatness)
{
    const DlPrimVars vars(params);
    dlsubdiv::ControlMesh control;
    control.P = vars.positions();
    control.hole.assign(verticesPerFace.size(), 0);
    control.sharpVertex.assign(control.P.size(), 0);
    for (int f : tags.holes)
        if (f >= 0 && f < int(control.hole.size()))
            control.hole[f] = 1;
    for (int v : tags.corners)
        if (v >= 0 && v < int(control.sharpVertex.size()))
            control.sharpVertex[v] = 1;
    for (const auto& [a, b] : tags.creases)
        control.sharpEdges.insert(dlsubdiv::edgeKey(a, b));
    int corner = 0;
    for (int f = 0; f < int(verticesPerFace.size()); ++f) {
        const int n = verticesPerFace[f];
        if (n < 3 || corner + n > int(vertices.size())) {
            *error = "bad face " + std::to_string(f);
            return DlMesh();
        }
        control.faceStart.push_back(int(control.corners.size()));
        control.faceSize.push_back(n);
        for (int k = 0; k < n; ++k) {
            const int v = vertices[corner + k];
            if (v < 0 || v >= int(control.P.size())) {
                *error = "vertex index " + std::to_string(v) + " out of range";
                return DlMesh();
            }
            control.corners.push_back(v);
            if (vars.hasTextureCoordinates()) {
                float s, t;
                vars.textureCoordinates(f, corner + k, v, s, t);
                control.st.push_back(s);
                control.st.push_back(t);
            }
        }
        corner += n;
    }
    if (flatness)
        control = dlsubdiv::refineToFlatness(std::move(control), *flatness);
    for (int l = 0; !flatness && l < levels; ++l)
        control = dlsubdiv::refine(control);

    // Smooth normals from the faces around each refined vertex.
    std::vector<DlVec3> normals(control.P.size());
    for (size_t f = 0; f < control.faceSize.size(); ++f) {
        const int s = control.faceStart[f];
        const DlVec3 &a = control.P[control.corners[s]], &b = control.P[control.corners[s + 1]],
                     &c = control.P[control.corners[s + 2]], &d = control.P[control.corners[s + 3]];
        const DlVec3 n = dlCross(c - a, d - b);
        for (int k = 0; k < 4; ++k)
            normals[control.corners[s + k]] += n;
    }
    DlMesh mesh;
    const bool perCorner = !control.st.empty();
    if (!perCorner) {
        mesh.P = control.P;
        for (const DlVec3& n : normals)
            mesh.N.push_back(dlNormalize(n));
    }
    for (size_t f = 0; f < control.faceSize.size(); ++f) {
        if (control.hole[f])
            continue;
        const int s = control.faceStart[f];
        int idx[4];
        for (int k = 0; k < 4; ++k) {
            const int v = control.corners[s + k];
            if (perCorner) {
                idx[k] = int(mesh.P.size());
                mesh.P.push_back(control.P[v]);
                mesh.N.push_back(dlNormalize(normals[v]));
                mesh.st.push_back(control.st[2 * (s + k)]);
                mesh.st.push_back(control.st[2 * (s + k) + 1]);
            } else {
                idx[k] = v;
            }
        }
        mesh.addTriangle(idx[0], idx[1], idx[2]);
        mesh.addTriangle(idx[0], idx[2], idx[3]);
    }
    return mesh;
}
