/*
 * Turns faces given as loops of vertex indices into triangles. All indices are range-checked
 * first, then the primitive variables decide whether faces share vertices or each corner gets its
 * own. Shared meshes of small single-loop faces are built in parallel by addFans; everything else
 * goes through a serial walk that fans small faces and passes the rest to dlTriangulate. That walk
 * keeps two running positions, one in the loop sizes and one in the indices, which must advance
 * past every face, drawn or not.
 */
#include "dlpolygonmesh.h"

#include "dlprimvars.h"
#include "dltriangulator.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace dlpolygonmesh {

// Faces or indices per parallel task: enough to outweigh scheduling.
constexpr size_t kGrain = 16384;

// The position of the first index outside [0, pointCount); vertices.size() when none is.
size_t firstBadVertex(DlIntSpan vertices, int pointCount)
{
    // The size of the list is the identity value and means none found. Taking the minimum makes
    // the result independent of how the work is split: bad entries at 3 and 7 report 3.
    return tbb::parallel_reduce(
        tbb::blocked_range<size_t>(0, vertices.size(), kGrain), vertices.size(),
        [&](const tbb::blocked_range<size_t>& r, size_t first) {
            // Stops at a hit already known to this task, since a later one could not lower the
            // result.
            for (size_t i = r.begin(); i < r.end() && i < first; ++i)
                if (vertices[i] < 0 || vertices[i] >= pointCount)
                    return i;
            return first;
        },
        [](size_t a, size_t b) { return std::min(a, b); });
}

// Faces of at most four corners, one loop each, sharing their vertices: fans
// straight from the index list, built on all cores. False, with nothing
// added, when some face needs the general path (or its error).
bool addFans(DlIntSpan verticesPerFace, DlIntSpan vertices, std::vector<int>& triangles)
{
    // Rounds up, so 40000 faces make 3 blocks, the last one partly filled.
    const size_t faces = verticesPerFace.size(), blocks = (faces + kGrain - 1) / kGrain;
    // Corners and triangles of each block, then where each block starts.
    std::vector<size_t> cornerStart(blocks + 1), triangleStart(blocks + 1);
    // Atomic because several blocks may clear it at once.
    std::atomic<bool> simple{true};
    tbb::parallel_for(size_t(0), blocks, [&](size_t b) {
        size_t corners = 0, count = 0;
        for (size_t f = b * kGrain; f < std::min(faces, (b + 1) * kGrain); ++f) {
            const int n = verticesPerFace[f];
            if (n < 0 || n > 4) {
                simple = false;
                // Leaves this block only; the others may still run, and the flag is read after all
                // have finished.
                return;
            }
            corners += size_t(n);
            // Faces of 0, 1 or 2 corners make no triangle, but their corners are still counted so
            // that later faces read from the right place.
            count += size_t(std::max(0, n - 2));
        }
        // Stored one slot on, so that the running sum turns counts into starts: counts 5 and 3 are
        // held as 0, 5, 3 and become 0, 5, 8. The last entry is the total.
        cornerStart[b + 1] = corners;
        triangleStart[b + 1] = count;
    });
    if (!simple)
        return false;
    std::partial_sum(cornerStart.begin(), cornerStart.end(), cornerStart.begin());
    std::partial_sum(triangleStart.begin(), triangleStart.end(), triangleStart.begin());
    if (cornerStart[blocks] > vertices.size())
        return false;
    // Sized once before the second pass, so that each block can write its own stretch without
    // locking.
    triangles.resize(3 * triangleStart[blocks]);
    tbb::parallel_for(size_t(0), blocks, [&](size_t b) {
        size_t corner = cornerStart[b];
        int* out = triangles.data() + 3 * triangleStart[b];
        for (size_t f = b * kGrain; f < std::min(faces, (b + 1) * kGrain); ++f) {
            const int n = verticesPerFace[f];
            // A quad a b c d gives a b c and a c d, keeping the winding of the face.
            for (int k = 1; k + 1 < n; ++k) {
                *out++ = vertices[corner];
                *out++ = vertices[corner + k];
                *out++ = vertices[corner + k + 1];
            }
            corner += size_t(n);
        }
    });
    return true;
}

} // namespace dlpolygonmesh

DlMesh dlCreatePolygonMesh(DlIntSpan loopsPerFace, DlIntSpan verticesPerLoop, DlIntSpan vertices, const DlParamList& params,
                           std::string* error)
{
    DlMesh mesh;
    const DlPrimVars vars(params);
    std::vector<DlVec3> positions = vars.positions();
    const int pointCount = int(positions.size());
    const int nfaces = loopsPerFace.empty() ? int(verticesPerLoop.size()) : int(loopsPerFace.size());
    // Must come before any index is used, as the code below subscripts positions and the vertex
    // arrays unchecked.
    const size_t bad = dlpolygonmesh::firstBadVertex(vertices, pointCount);
    if (bad < vertices.size()) {
        *error = "vertex index " + std::to_string(vertices[bad]) + " out of range (" + std::to_string(pointCount) + " points)";
        return mesh;
    }
    // Values per face or corner can differ between faces that meet at a point, so such meshes get
    // one vertex per corner instead of sharing.
    const bool perCorner = vars.needsCorners();
    if (!perCorner) {
        const bool perVertexValues = vars.hasNormals() || vars.hasColors() || vars.hasOpacities() || vars.hasTextureCoordinates();
        for (int v = 0; perVertexValues && v < pointCount; ++v) {
            // Face and corner can be 0 here: without per-face or per-corner storage, the lookup
            // uses the vertex index or, for constants, entry 0.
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
        // From here positions is used only in the per-corner case, which skips this move.
        mesh.P = std::move(positions);
        // On failure no triangles were added, so the walk below starts from an empty list and
        // reports the error if there is one.
        if (loopsPerFace.empty() && dlpolygonmesh::addFans(verticesPerLoop, vertices, mesh.triangles))
            return mesh;
    }
    const auto loopFits = [&](int loop, int corner) {
        // The tests are ordered: the loop must exist before its size is read, and the size must
        // not be negative before it is cast.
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
            // A larger face falls through with loop and corner not yet advanced, so its ring is
            // gathered from the start below.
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
        // When loops exceeds the sizes left, loopFits fails at the first missing one, before
        // faceLoops[l] is reached.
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
                // The index is taken before P grows, so it names the vertex added next; every
                // value array in use grows with P to stay parallel.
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
        // A face with zero loops has no first ring, so an empty one stands in and the face is
        // skipped.
        const std::vector<int>& outer = faceLoops.empty() ? std::vector<int>() : faceLoops[0];
        if (outer.size() < 3)
            continue;
        if (faceLoops.size() == 1 && outer.size() <= 4) {
            // Triangles and quads: a fan is enough and keeps big meshes fast.
            for (size_t k = 1; k + 1 < outer.size(); ++k)
                mesh.addTriangle(outer[0], outer[k], outer[k + 1]);
        } else {
            // The rings hold indices into mesh.P, with the outer loop first, so the result is
            // appended without an offset.
            const std::vector<int> triangles = dlTriangulate(mesh.P, faceLoops);
            mesh.triangles.insert(mesh.triangles.end(), triangles.begin(), triangles.end());
        }
    }
    return mesh;
}
