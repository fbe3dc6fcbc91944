/*
 * Displaces a mesh by its shader and reports whether the shape changed. A camera-space copy is
 * given outward normals and diced, then its vertices are moved in parallel; the caller's mesh is
 * replaced only if some vertex moved noticeably. Displacing bends the surface away from its old
 * normals, so the side each triangle faces is noted before the move and used to rebuild the
 * normals after it.
 */
#include "dltruedisplacement.h"

#include "dldisplacementshader.h"
#include "dlmicropolygondicer.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <cmath>

namespace dltruedisplacement {

// Moves under this fraction of the surface's size leave it as it was.
constexpr float kStill = 1e-6f;

// Area-weighted vertex normals of the triangles; each triangle's winding normal is
// reversed where reversed[t] is set.
std::vector<DlVec3> vertexNormals(const DlMesh& mesh, const std::vector<char>& reversed)
{
    std::vector<DlVec3> normals(mesh.P.size());
    for (size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const int* v = &mesh.triangles[3 * t];
        // The cross product is as long as twice the triangle's area, so adding it unnormalised
        // weights each face by its size.
        DlVec3 n = dlCross(mesh.P[size_t(v[1])] - mesh.P[size_t(v[0])], mesh.P[size_t(v[2])] - mesh.P[size_t(v[0])]);
        if (reversed[t])
            n = -n;
        for (int k = 0; k < 3; ++k)
            normals[size_t(v[k])] += n;
    }
    // A vertex whose faces have no area or cancel out keeps a zero normal; normalising it would
    // divide by zero.
    for (DlVec3& n : normals)
        n = dlLength(n) > 0 ? dlNormalize(n) : n;
    return normals;
}

// Which triangles wind against the outside given by the vertex normals.
std::vector<char> reversedTriangles(const DlMesh& mesh)
{
    std::vector<char> reversed(mesh.triangles.size() / 3);
    for (size_t t = 0; t < reversed.size(); ++t) {
        const int* v = &mesh.triangles[3 * t];
        const DlVec3 n = dlCross(mesh.P[size_t(v[1])] - mesh.P[size_t(v[0])], mesh.P[size_t(v[2])] - mesh.P[size_t(v[0])]);
        // The sum of the three corner normals stands for the outside of the whole triangle.
        reversed[t] = dlDot(n, mesh.N[size_t(v[0])] + mesh.N[size_t(v[1])] + mesh.N[size_t(v[2])]) < 0;
    }
    return reversed;
}

} // namespace dltruedisplacement

DlTrueDisplacement::Result DlTrueDisplacement::apply(DlMesh& mesh, const DlMatrix& objectToCamera, bool flip, bool perspective,
                                                     const DlMicropolygonDicer& dicer, const DlDisplacementShader& shader,
                                                     float bound, const DlShadingEnvironment& env)
{
    // Ribbons and points face the camera: they have no outside to move along.
    if (mesh.facing == DlMesh::Thin || mesh.empty() || !shader.mayMovePoints())
        return Still;
    DlMesh work = mesh;
    for (DlVec3& p : work.P)
        p = objectToCamera.point(p);
    if (work.facing == DlMesh::ByNormals && work.N.size() == work.P.size()) {
        // Normals go through the inverse so that they stay perpendicular under uneven scaling.
        const DlMatrix normalMatrix = objectToCamera.inverse();
        for (DlVec3& n : work.N)
            n = dlNormalize(normalMatrix.normalByInverse(n)) * (flip ? -1.0f : 1.0f);
    } else {
        // The outside of a wound mesh: its winding, turned by a mirroring transform or flip.
        const bool reverse = flip != (objectToCamera.determinant3() < 0);
        // Flip and mirroring cancel: with both, reverse is false and the winding is kept.
        work.N = dltruedisplacement::vertexNormals(work, std::vector<char>(work.triangles.size() / 3, reverse));
    }
    if (!dicer.dice(work, kMaxTriangles))
        return TooFine;
    const std::vector<char> reversed = dltruedisplacement::reversedTriangles(work);
    DlVec3 lo = work.P.front(), hi = work.P.front();
    for (const DlVec3& p : work.P)
        lo = dlMin(lo, p), hi = dlMax(hi, p);
    // Relative to the bounding box diagonal: a box 100 across ignores moves up to 0.0001.
    const float still = dltruedisplacement::kStill * dlLength(hi - lo);
    // Several worker threads may set this at once, hence atomic; it goes only from false to true.
    std::atomic<bool> moved{false};
    tbb::parallel_for(tbb::blocked_range<size_t>(0, work.P.size(), 256), [&](const tbb::blocked_range<size_t>& r) {
        for (size_t i = r.begin(); i < r.end(); ++i) {
            DlShadingPoint sp;
            sp.P = work.P[i];
            sp.N = sp.Ng = work.N[i];
            // The camera sits at the origin, so in perspective a point is also its own viewing
            // direction.
            sp.I = perspective ? dlNormalize(sp.P) : DlVec3(0, 0, 1);
            if (2 * i + 1 < work.st.size())
                sp.s = work.st[2 * i], sp.t = work.st[2 * i + 1];
            if (i < work.Cs.size())
                sp.Cs = work.Cs[i];
            if (i < work.Os.size())
                sp.Os = work.Os[i];
            const DlVec3 to = shader.displacedPoint(sp, env, bound);
            if (dlLength(to - sp.P) > still)
                moved = true;
            work.P[i] = to;
        }
    });
    if (!moved)
        return Still;
    work.N = dltruedisplacement::vertexNormals(work, reversed);
    work.facing = DlMesh::ByNormals;
    mesh = std::move(work);
    return Displaced;
}
