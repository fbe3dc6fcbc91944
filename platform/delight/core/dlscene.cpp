/*
 * Collects geometry, places it in camera space, traces rays through it and shades what they hit.
 * addMesh(), addObject() and addInstance() only store their input; prepare() places the waiting
 * meshes, feeds the area lights and builds the ray tracer, so it has to run before rays are
 * traced. traceCamera() then follows a camera ray from its first hit through transparent layers,
 * and shadeHit() runs the shaders, handing them the scene so that they can ask it for light,
 * textures and further rays. Triangles of shared objects stay in object space and are placed at
 * each hit.
 */
#include "dlscene.h"

#include "dlshadowmap.h"
#include "dltexturecache.h"

#include <QFileInfo>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dlscene {

// traceCamera() stops after this many layers, whatever still shines through.
constexpr int kMaxTransparentLayers = 16;
// Surfaces of carved solids a ray passes before giving up.
constexpr int kMaxSolidCrossings = 256;
// Vertices or triangles per parallel task: enough to outweigh scheduling.
constexpr size_t kGrain = 4096;

// The gap grows with the largest coordinate because the spacing of floats does: 1e-4 at the
// origin, 0.1 at (0, 0, 999).
float offsetScale(const DlVec3& p)
{
    return 1e-4f * (1.0f + std::max(std::fabs(p.x), std::max(std::fabs(p.y), std::fabs(p.z))));
}

// Bits kept for each vertex of a shared object: 1 when the mesh gave a color, 2 when it gave an
// opacity, 3 for both. Where a bit is missing the instance's value is used.
constexpr char kOwnCs = 1, kOwnOs = 2;

// Surfaces of solids a ray crosses at one place.
constexpr size_t kMaxCoincidentSurfaces = 16;
// User data of notCrossedYet(): the surfaces already counted at one place along a ray.
struct Crossed {
    std::vector<DlHit> hits;
};

// Surfaces at the same distance cannot be told apart by moving the start of the ray, so those
// already found are refused by identity. The instance counts too, since instances of one object
// share triangle indices.
bool notCrossedYet(const void* user, const DlHit& hit, const DlRay&)
{
    const auto& hits = static_cast<const Crossed*>(user)->hits;
    return std::none_of(hits.begin(), hits.end(),
                        [&](const DlHit& h) { return h.triangle == hit.triangle && h.instance == hit.instance; });
}

bool acceptCameraHit(const void* user, const DlHit& hit, const DlRay& ray)
{
    const DlScene* scene = static_cast<const DlScene*>(user);
    const DlMaterial& m = scene->materials[scene->materialOf(hit)];
    // A negative slice on either side matches every time: a ray of slice 3 meets geometry of slice
    // 3 and geometry that stands still.
    if (m.timeSlice >= 0 && ray.timeSlice >= 0 && m.timeSlice != ray.timeSlice)
        return false; // moving geometry placed for another time
    if (!m.cameraVisible)
        return false;
    // The outside normal has to point against the ray. For direction (0, 0, 1) a normal of (0, 0,
    // -1) gives -1 and is kept; an edge-on triangle gives 0 and is culled.
    return !m.cullBackfacing || dlDot(scene->outsideNormalOf(hit), ray.direction) < 0;
}

// Takes the inverse of the placing transform, because under uneven scaling a normal moved like a
// point would no longer stand square to its surface. Callers invert once and pass it for many
// normals.
DlVec3 placedNormal(const DlMatrix& inverse, const DlVec3& n)
{
    return dlNormalize(inverse.normalByInverse(n));
}

// The unit normal of triangle p on its outside, zero when it is degenerate.
// turned: the outside of a winding-faced triangle lies against its winding.
DlVec3 outsideNormal(const DlVec3* p, const DlVec3& normalSum, DlMesh::Facing facing, bool turned)
{
    // The cross product vanishes when the corners coincide or lie on a line; the zero vector
    // returned then is what callers test to drop the triangle.
    DlVec3 ng = dlCross(p[1] - p[0], p[2] - p[0]);
    if (dlDot(ng, ng) <= 0)
        return DlVec3();
    ng = dlNormalize(ng);
    if (facing == DlMesh::ByNormals) {
        // Outside is where the analytic normals (already flipped) point.
        if (dlDot(ng, normalSum) < 0)
            ng = -ng;
    } else if (facing == DlMesh::Thin) {
        // With the eye at the origin p[0] is the direction from eye to triangle, so this case
        // needs corners in camera space.
        if (dlDot(ng, p[0]) > 0)
            ng = -ng; // thin primitives always face the camera
    } else if (turned) {
        ng = -ng;
    }
    return ng;
}

// The change of P per unit of s and of t over a triangle; zero when its texture
// coordinates do not span it.
void parameterise(const DlVec3* p, const DlScene::ShadingVertex* at, DlShadingPoint& sp)
{
    // Solves e1 = dPds * s1 + dPdt * t1 and e2 = dPds * s2 + dPdt * t2 by Cramer's rule. With s1 =
    // 2, t1 = 0, s2 = 0, t2 = 1 the determinant is 2, dPds is e1 / 2 and dPdt is e2.
    const DlVec3 e1 = p[1] - p[0], e2 = p[2] - p[0];
    const float s1 = at[1].s - at[0].s, s2 = at[2].s - at[0].s, t1 = at[1].t - at[0].t, t2 = at[2].t - at[0].t;
    const float det = s1 * t2 - s2 * t1;
    if (std::fabs(det) < 1e-12f)
        return;
    sp.dPds = (e1 * t2 - e2 * t1) / det;
    sp.dPdt = (e2 * s1 - e1 * s2) / det;
}

} // namespace dlscene

// Only queues the mesh: placing waits for prepare(), when the sizes of all meshes are known and
// the arrays can be filled in parallel.
void DlScene::addMesh(DlMesh&& mesh, const DlMatrix& objectToCamera, int material, bool flip, const DlVec3& attrCs,
                      const DlVec3& attrOs)
{
    m_pending.push_back({std::move(mesh), objectToCamera, material, flip, attrCs, attrOs});
}

// Merges the meshes into one set of arrays in the object's own space and returns the index
// addInstance() takes. Vertices without an attribute get a filler value, so that one index serves
// every vertex array.
int DlScene::addObject(const std::vector<std::pair<DlMesh, DlMatrix>>& meshes)
{
    SharedObject object;
    for (const auto& [mesh, toObject] : meshes) {
        const int base = int(object.P.size());
        const DlMatrix normalMatrix = toObject.inverse();
        for (size_t i = 0; i < mesh.P.size(); ++i) {
            object.P.push_back(toObject.point(mesh.P[i]));
            object.N.push_back(i < mesh.N.size() ? dlscene::placedNormal(normalMatrix, mesh.N[i]) : DlVec3());
            // Both floats of a pair must be there: with five floats in st, vertex 2 would need
            // index 5 and gets 0, 0.
            const bool haveSt = 2 * i + 1 < mesh.st.size();
            object.st.push_back(haveSt ? mesh.st[2 * i] : 0.0f);
            object.st.push_back(haveSt ? mesh.st[2 * i + 1] : 0.0f);
            object.Cs.push_back(i < mesh.Cs.size() ? mesh.Cs[i] : DlVec3());
            object.Os.push_back(i < mesh.Os.size() ? mesh.Os[i] : DlVec3());
            object.ownColor.push_back(
                char((i < mesh.Cs.size() ? dlscene::kOwnCs : 0) | (i < mesh.Os.size() ? dlscene::kOwnOs : 0)));
        }
        for (size_t t = 0; 3 * t + 2 < mesh.triangles.size(); ++t) {
            const int* corner = &mesh.triangles[3 * t];
            const DlVec3 p[3] = {object.P[base + corner[0]], object.P[base + corner[1]], object.P[base + corner[2]]};
            // Serves only to find degenerate triangles. Which side is outside depends on the
            // instance's transform and flip, so instanceCorners() works it out for each hit.
            const DlVec3 ng = dlscene::outsideNormal(p, DlVec3(), DlMesh::ByWinding, false);
            if (dlDot(ng, ng) <= 0)
                continue; // degenerate triangles are dropped
            for (int k = 0; k < 3; ++k)
                object.triangles.push_back(base + corner[k]);
            object.facing.push_back(mesh.facing);
        }
    }
    // Room for one more element lets the ray tracer read P and the triangles in place.
    object.P.reserve(object.P.size() + 1);
    object.triangles.reserve(object.triangles.size() + 1);
    m_objects.push_back(std::move(object));
    return int(m_objects.size()) - 1;
}

// The inverse is stored because every shaded hit on the instance needs it for its normals.
void DlScene::addInstance(int object, const DlMatrix& objectToCamera, int material, bool flip, const DlVec3& attrCs,
                          const DlVec3& attrOs)
{
    m_instances.push_back({object, objectToCamera, objectToCamera.inverse(), material, flip, attrCs, attrOs});
}

// Counts a shared object once however many instances it has: 1000 triangles placed 50 times add
// 1000. Meshes still waiting for prepare() are not included.
size_t DlScene::storedTriangleCount() const
{
    size_t count = triangles.size() / 3;
    for (const SharedObject& object : m_objects)
        count += object.triangles.size() / 3;
    return count;
}

// A negative instance means that hit.triangle indexes the scene's own arrays; otherwise it indexes
// the triangles of the instance's object, and one material covers the whole instance.
int DlScene::materialOf(const DlHit& hit) const
{
    return hit.instance < 0 ? triangleMaterial[hit.triangle] : m_instances[hit.instance].material;
}

DlVec3 DlScene::outsideNormalOf(const DlHit& hit) const
{
    return hit.instance < 0 ? Ng[hit.triangle] : instanceCorners(hit).Ng;
}

// Without places the corner points of the scene's own triangles are left out, so a caller may read
// P only when it asked for it.
DlScene::Corners DlScene::cornersOf(const DlHit& hit, bool places) const
{
    if (hit.instance >= 0)
        return instanceCorners(hit);
    const int tri = hit.triangle;
    const int* v = &triangles[3 * size_t(tri)];
    // Built whole rather than cleared first and filled in: clearing it cost more than the copies.
    if (!places)
        return {{}, {shadingVertices[v[0]], shadingVertices[v[1]], shadingVertices[v[2]]}, Ng[tri], triangleMaterial[tri]};
    return {{P[v[0]], P[v[1]], P[v[2]]},
            {shadingVertices[v[0]], shadingVertices[v[1]], shadingVertices[v[2]]},
            Ng[tri],
            triangleMaterial[tri]};
}

DlScene::Corners DlScene::instanceCorners(const DlHit& hit) const
{
    // Placed as the vertices of a copy of the object would have been.
    const Instance& instance = m_instances[hit.instance];
    const SharedObject& object = m_objects[instance.object];
    Corners c;
    for (int k = 0; k < 3; ++k) {
        const int v = object.triangles[3 * hit.triangle + k];
        c.P[k] = instance.objectToCamera.point(object.P[v]);
        ShadingVertex& corner = c.at[k];
        const DlVec3 nrm = dlscene::placedNormal(instance.cameraToObject, object.N[v]);
        corner.N = instance.flip ? -nrm : nrm;
        corner.Cs = (object.ownColor[v] & dlscene::kOwnCs) ? object.Cs[v] : instance.Cs;
        corner.Os = (object.ownColor[v] & dlscene::kOwnOs) ? object.Os[v] : instance.Os;
        corner.s = object.st[2 * v];
        corner.t = object.st[2 * v + 1];
    }
    // Mirroring and flip each turn the outside around, and both together cancel: only when exactly
    // one holds does the normal go against the winding.
    const bool mirrored = instance.objectToCamera.determinant3() < 0;
    c.Ng = dlscene::outsideNormal(c.P, c.at[0].N + c.at[1].N + c.at[2].N, object.facing[hit.triangle], instance.flip != mirrored);
    c.material = instance.material;
    return c;
}

// Writes only the slots from base on that belong to this mesh, which lets placePendingMeshes() run
// it for several meshes at once without locks.
void DlScene::placeVertices(const PendingMesh& pending, size_t base)
{
    const DlMesh& mesh = pending.mesh;
    const DlMatrix normalMatrix = pending.objectToCamera.inverse();
    tbb::parallel_for(tbb::blocked_range<size_t>(0, mesh.P.size(), dlscene::kGrain), [&](const tbb::blocked_range<size_t>& r) {
        for (size_t i = r.begin(); i < r.end(); ++i) {
            const size_t v = base + i;
            P[v] = pending.objectToCamera.point(mesh.P[i]);
            ShadingVertex& sv = shadingVertices[v];
            const DlVec3 nrm = i < mesh.N.size() ? dlscene::placedNormal(normalMatrix, mesh.N[i]) : DlVec3();
            sv.N = pending.flip ? -nrm : nrm;
            sv.Cs = i < mesh.Cs.size() ? mesh.Cs[i] : pending.Cs;
            sv.Os = i < mesh.Os.size() ? mesh.Os[i] : pending.Os;
            const bool haveSt = 2 * i + 1 < mesh.st.size();
            sv.s = haveSt ? mesh.st[2 * i] : 0.0f;
            sv.t = haveSt ? mesh.st[2 * i + 1] : 0.0f;
        }
    });
}

// Reads the points and normals placeVertices() wrote, so that pass must be finished first. A
// dropped triangle leaves its slots unfilled and is marked in keep for the caller to close the
// gap.
void DlScene::placeTriangles(const PendingMesh& pending, size_t vertexBase, size_t triangleBase, std::vector<char>& keep)
{
    const DlMesh& mesh = pending.mesh;
    // A mirroring transform turns the winding of transformed points around.
    const bool mirrored = pending.objectToCamera.determinant3() < 0;
    const int base = int(vertexBase);
    tbb::parallel_for(
        tbb::blocked_range<size_t>(0, mesh.triangles.size() / 3, dlscene::kGrain), [&](const tbb::blocked_range<size_t>& r) {
            for (size_t i = r.begin(); i < r.end(); ++i) {
                const size_t t = triangleBase + i;
                const int a = mesh.triangles[3 * i] + base, b = mesh.triangles[3 * i + 1] + base,
                          c = mesh.triangles[3 * i + 2] + base;
                const DlVec3 corners[3] = {P[a], P[b], P[c]};
                const DlVec3 ng =
                    dlscene::outsideNormal(corners, shadingVertices[a].N + shadingVertices[b].N + shadingVertices[c].N,
                                           mesh.facing, pending.flip != mirrored);
                keep[t] = dlDot(ng, ng) > 0; // degenerate triangles are dropped
                if (!keep[t])
                    continue;
                triangles[3 * t] = a;
                triangles[3 * t + 1] = b;
                triangles[3 * t + 2] = c;
                Ng[t] = ng;
                triangleMaterial[t] = pending.material;
            }
        });
}

// Running sums give each mesh its own range before anything is written. In an empty scene, meshes
// of 4 and 3 vertices with 2 and 1 triangles start at vertices 0 and 4 and at triangles 0 and 2.
void DlScene::placePendingMeshes()
{
    const size_t count = m_pending.size();
    std::vector<size_t> vertexBase(count), triangleBase(count);
    size_t vertices = P.size(), candidates = Ng.size();
    const size_t firstCandidate = candidates;
    for (size_t m = 0; m < count; ++m) {
        vertexBase[m] = vertices;
        triangleBase[m] = candidates;
        vertices += m_pending[m].mesh.P.size();
        candidates += m_pending[m].mesh.triangles.size() / 3;
    }
    // One char per triangle, not packed bits: parallel tasks write neighbouring entries at the
    // same time, and a vector<bool> would make them share a byte.
    std::vector<char> keep;
    // Room for one more element lets the ray tracer read P and the triangles in place.
    P.reserve(vertices + 1);
    // Reserved before the resizes below, which then fit the block and keep its spare element.
    triangles.reserve(3 * candidates + 1);
    // Each array's first touch of its pages is work too: share it out.
    tbb::parallel_invoke([&] { P.resize(vertices); }, [&] { shadingVertices.resize(vertices); },
                         [&] { triangles.resize(3 * candidates); }, [&] { Ng.resize(candidates); },
                         [&] { triangleMaterial.resize(candidates); }, [&] { keep.assign(candidates, 1); });
    // This loop ends before the next begins, as triangles need the finished vertices.
    tbb::parallel_for(size_t(0), count, [&](size_t m) { placeVertices(m_pending[m], vertexBase[m]); });
    tbb::parallel_for(size_t(0), count, [&](size_t m) { placeTriangles(m_pending[m], vertexBase[m], triangleBase[m], keep); });
    if (std::find(keep.begin() + firstCandidate, keep.end(), 0) == keep.end())
        return;
    // Close the gaps the dropped triangles left, keeping the order.
    size_t kept = firstCandidate;
    // kept never passes t, so no triangle is overwritten before it has been read. Flags 1, 0, 1
    // move triangle 2 into slot 1 and leave two triangles.
    for (size_t t = firstCandidate; t < candidates; ++t) {
        if (!keep[t])
            continue;
        if (kept != t) {
            std::copy_n(&triangles[3 * t], 3, &triangles[3 * kept]);
            Ng[kept] = Ng[t];
            triangleMaterial[kept] = triangleMaterial[t];
        }
        ++kept;
    }
    triangles.resize(3 * kept);
    Ng.resize(kept);
    triangleMaterial.resize(kept);
}

// The steps depend on each other: the area lights read placed triangles, and the tracer is built
// over the final arrays. Returns what the build returns.
bool DlScene::prepare(int threads, std::string* error)
{
    // The arena holds the parallel loops to the given number of threads; zero or less becomes one.
    tbb::task_arena arena(std::max(1, threads));
    arena.execute([&] { placePendingMeshes(); });
    m_pending.clear();
    m_pending.shrink_to_fit();
    placeAreaLightSamples();
    hasMotion = std::any_of(materials.begin(), materials.end(), [](const DlMaterial& m) { return m.timeSlice >= 0; });
    // When no material can refuse a hit, camera rays are traced without a filter call for each
    // candidate.
    m_filtersCameraHits = hasMotion || std::any_of(materials.begin(), materials.end(),
                                                   [](const DlMaterial& m) { return m.cullBackfacing || !m.cameraVisible; });
    // Listed in the order of m_objects, so that the object index stored in each instance also
    // finds its triangles here.
    std::vector<DlRayTracer::Triangles> shared;
    for (const SharedObject& object : m_objects)
        shared.push_back({&object.P, &object.triangles});
    std::vector<DlRayTracer::Instance> placed;
    for (const Instance& instance : m_instances)
        placed.push_back({instance.object, instance.objectToCamera});
    return m_tracer.build(P, triangles, shared, placed, threads, error);
}

// Two passes, since samples can be spread over a light only once all its triangles are known. A
// material whose light index is negative, past the end or null emits nothing.
void DlScene::placeAreaLightSamples()
{
    for (size_t t = 0; t < triangleMaterial.size(); ++t) {
        const int light = materials[triangleMaterial[t]].areaLight;
        if (light >= 0 && light < int(lights.size()) && lights[light])
            lights[light]->addEmitter(P[triangles[3 * t]], P[triangles[3 * t + 1]], P[triangles[3 * t + 2]], Ng[t]);
    }
    for (const auto& light : lights)
        if (light && light->isArea())
            light->placeAreaSamples();
}

// Uses the same filter as the later layers in traceCamera(), so that both agree on what the camera
// can see.
void DlScene::firstCameraHits(const std::vector<DlRay>& rays, std::vector<DlHit>& hits) const
{
    m_tracer.intersectCoherent(rays, hits, m_filtersCameraHits ? &dlscene::acceptCameraHit : nullptr, this);
}

// Composites from front to back; transmission is the share of light the layers so far let through.
// Layer 0 takes the given hit, later ones trace again from behind the last surface.
DlSample DlScene::traceCamera(const DlRay& cameraRay, const DlHit& firstHit, bool depthBehind) const
{
    DlSample result;
    DlRay ray = cameraRay;
    float transmission = 1;
    for (int layer = 0; layer < dlscene::kMaxTransparentLayers; ++layer) {
        DlHit hit = firstHit;
        if (layer > 0 && !m_tracer.intersect(ray, hit, m_filtersCameraHits ? &dlscene::acceptCameraHit : nullptr, this))
            break;
        // seeThroughCarvedSurfaces() may move hit on to a surface farther away; false means that
        // the ray meets nothing visible.
        if (hit.triangle < 0 || !seeThroughCarvedSurfaces(ray, hit))
            break;
        if (layer == 0) {
            // Depth is the camera-space z of the first visible surface, not the distance along the
            // ray.
            result.depth = (ray.origin + ray.direction * hit.t).z;
            if (depthBehind)
                result.depthBehind = this->depthBehind(ray, hit);
        }
        const DlMaterial& m = materials[materialOf(hit)];
        if (m.matte) {
            // Matte objects hide what lies behind them and show nothing.
            return result;
        }
        DlVec3 Oi;
        const DlVec3 Ci = shadeHit(ray, hit, 0, Oi);
        const float alpha = std::clamp((Oi.x + Oi.y + Oi.z) / 3.0f, 0.0f, 1.0f);
        // Ci is scaled by transmission alone, not by alpha, so the shader must have weighted it by
        // its opacity already. An alpha of 0.75 before an opaque surface sums to 0.75 + 1 * 0.25 =
        // 1.
        result.color += Ci * transmission;
        result.alpha += alpha * transmission;
        transmission *= 1 - alpha;
        if (transmission < 0.004f)
            break;
        // The relative part outgrows float rounding far away and the constant part covers hits
        // near zero: a hit at 100 goes on from about 100.01001.
        ray.tMin = hit.t * 1.0001f + 1e-5f;
    }
    return result;
}

// The depth of the next visible surface behind the first, or 1e30 when there is none. The ray is a
// copy, so the caller's start stays where it was.
float DlScene::depthBehind(DlRay ray, const DlHit& first) const
{
    DlHit hit;
    ray.tMin = first.t * 1.0001f + 1e-5f;
    if (!m_tracer.intersect(ray, hit, m_filtersCameraHits ? &dlscene::acceptCameraHit : nullptr, this) || hit.triangle < 0 ||
        !seeThroughCarvedSurfaces(ray, hit))
        return 1e30f;
    return (ray.origin + ray.direction * hit.t).z;
}

// hit goes in as the surface met and comes out, when the result is true, as the one seen. Surfaces
// that belong to no carved solid are seen at once.
bool DlScene::seeThroughCarvedSurfaces(DlRay ray, DlHit& hit) const
{
    std::vector<char> inside;
    for (int crossing = 0; crossing < dlscene::kMaxSolidCrossings; ++crossing) {
        const int leaf = materials[materialOf(hit)].solidLeaf;
        if (leaf < 0 || !solids.carves(leaf))
            return true;
        // Rays start outside every solid; each crossing of a closed leaf flips whether they are in it.
        if (inside.empty())
            inside.assign(solids.size(), 0);
        // Surfaces of other leaves met at one place (the caps of a tube and of its hole) are
        // crossed together: crossing one of them alone would leave the ray counted inside what
        // it is not. Each leaf is crossed once there, as a ray through the edge between two of
        // its triangles meets both. The surface is seen when the crossings together take the
        // ray in or out of a solid.
        const float skip = hit.t * 1.0001f + 1e-5f;
        bool seen = solids.cross(leaf, inside);
        std::vector<int> leaves{leaf};
        dlscene::Crossed crossed{{hit}};
        DlRay same = ray;
        // The search covers a thin slab around the hit but never reaches before the ray's own
        // start. A hit at 10 is searched from about 9.99899 to 10.00101.
        same.tMin = std::max(ray.tMin, hit.t * 0.9999f - 1e-5f);
        same.tMax = skip;
        DlHit other;
        while (crossed.hits.size() < dlscene::kMaxCoincidentSurfaces &&
               m_tracer.intersect(same, other, &dlscene::notCrossedYet, &crossed)) {
            crossed.hits.push_back(other);
            const int otherLeaf = materials[materialOf(other)].solidLeaf;
            if (otherLeaf < 0 || std::find(leaves.begin(), leaves.end(), otherLeaf) != leaves.end())
                continue;
            leaves.push_back(otherLeaf);
            // Two changes cancel: if one leaf takes the ray into the solid and another at the same
            // place takes it out again, nothing is seen there.
            seen = seen != solids.cross(otherLeaf, inside);
        }
        if (seen)
            return true;
        ray.tMin = skip;
        if (!m_tracer.intersect(ray, hit))
            return false;
    }
    // Past the limit of crossings the ray counts as meeting nothing.
    return false;
}

// Interpolates the corners at the hit, then displaces, shades and attenuates the point. crossed,
// the volume a traced ray went through, replaces the material's atmosphere; camera rays pass none.
DlVec3 DlScene::shadeHit(const DlRay& ray, const DlHit& hit, int depth, DlVec3& Oi, const DlVolumeShader* crossed,
                         std::optional<DlShaderValues>* surfaceValues) const
{
    const DlMaterial& material = materials[materialOf(hit)];
    const DlVolumeShader* volume = crossed ? crossed : material.atmosphere.get();
    // Only compiled shaders read how P changes along s and t: worked out for them alone.
    const bool parameterised = material.displacement || volume || material.surface->readsParameterisation();
    const Corners c = cornersOf(hit, parameterised);
    // u and v weigh corners 1 and 2, the rest goes to corner 0: u = 0.25 and v = 0.5 leave w =
    // 0.25.
    const float w = 1 - hit.u - hit.v;
    const auto blend = [&](auto ShadingVertex::*value) {
        return c.at[0].*value * w + c.at[1].*value * hit.u + c.at[2].*value * hit.v;
    };
    DlShadingPoint sp;
    sp.depth = depth;
    sp.P = ray.origin + ray.direction * hit.t;
    sp.I = dlNormalize(ray.direction);
    sp.Ng = c.Ng;
    const DlVec3 interpolatedN = blend(&ShadingVertex::N);
    // Vertex normals that are missing or cancel out cannot be normalized, so the triangle's own
    // normal takes their place.
    sp.N = dlDot(interpolatedN, interpolatedN) > 1e-12f ? dlNormalize(interpolatedN) : sp.Ng;
    // Each normal is turned towards the viewer by its own test, as near a silhouette the
    // interpolated one can face away while the triangle does not.
    if (dlDot(sp.Ng, sp.I) > 0) {
        sp.Ng = -sp.Ng;
    }
    if (dlDot(sp.N, sp.I) > 0)
        sp.N = -sp.N;
    sp.s = blend(&ShadingVertex::s);
    sp.t = blend(&ShadingVertex::t);
    sp.Cs = blend(&ShadingVertex::Cs);
    sp.Os = blend(&ShadingVertex::Os);
    sp.material = c.material;
    if (parameterised)
        dlscene::parameterise(c.P, c.at, sp);
    const bool keepDisplacement =
        material.displacement && (material.surface->asks("displacement") || (volume && volume->asks("displacement")));
    // A request for surfaceValues forces messages to exist, which the copy in shade relies on: it
    // reads them without a null check.
    const bool keepSurface = (volume && volume->asks("surface")) || surfaceValues;
    // The order matters: displacement changes the point the surface then shades, and the volume
    // acts on the finished Ci and Oi.
    const auto shade = [&](DlShaderMessages* messages) {
        sp.messages = messages;
        if (material.displacement)
            material.displacement->displace(sp, *this, material.displacementBound);
        DlVec3 Ci = material.surface->shade(sp, *this, Oi);
        if (surfaceValues)
            *surfaceValues = messages->surface;
        if (volume)
            volume->attenuate(sp, sp.P - ray.origin, *this, Ci, Oi);
        return Ci;
    };
    // Where no shader keeps or finds a message the point passes none, as if all were empty:
    // most hits, which spares them clearing one.
    if (!keepDisplacement && !keepSurface && !volume && !material.atmosphere && !material.interior)
        return shade(nullptr);
    DlShaderMessages messages;
    messages.keepDisplacement = keepDisplacement;
    messages.keepSurface = keepSurface;
    // Seen from the viewer's side, as traced rays take it: the interior lies beyond.
    messages.atmosphere = material.atmosphere ? &material.atmosphere->parameters() : nullptr;
    messages.incident = volume ? &volume->parameters() : nullptr;
    messages.opposite = material.interior ? &material.interior->parameters() : nullptr;
    return shade(&messages);
}

bool DlScene::lightsAsk(const DlShadingPoint& sp, const std::string& function) const
{
    if (sp.material < 0)
        return false;
    const std::vector<int>& shining = materials[sp.material].lights;
    return std::any_of(shining.begin(), shining.end(), [&](int index) { return lights[index]->asks(function); });
}

// Appends to out without clearing it. The material's light list must hold only indices of existing
// lights, as they are used unchecked.
void DlScene::illuminance(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const
{
    if (sp.material < 0)
        return;
    for (int index : materials[sp.material].lights) {
        const DlLight& light = *lights[index];
        DlLightSample s;
        float distance = 0;
        if (light.isArea()) {
            // Each sample over the light's surfaces is shadowed on its own: soft shadows.
            for (int i = 0; i < light.areaSampleCount(); ++i)
                if (light.illuminateFromArea(i, sp.P, s, distance, sp.messages))
                    addShadowedSample(sp, light, s, distance, out);
            continue;
        }
        if (!light.illuminate(sp.P, s, distance, sp.messages))
            continue;
        // Ambient light has no direction, so it skips the facing and shadow tests.
        if (light.kind() == DlLight::Ambient) {
            s.ambient = true;
            out.push_back(std::move(s));
            continue;
        }
        addShadowedSample(sp, light, s, distance, out);
    }
}

// Adds the sample only if light arrives. Traced shadows take precedence over a shadow map; a light
// with neither is added unshadowed.
void DlScene::addShadowedSample(const DlShadingPoint& sp, const DlLight& light, DlLightSample& s, float distance,
                                std::vector<DlLightSample>& out) const
{
    if (dlDot(s.L, sp.N) <= 0)
        return; // facing away: no light to shadow
    if (light.rayTracedShadows()) {
        DlRay shadowRay;
        const float offset = dlscene::offsetScale(sp.P);
        shadowRay.origin = sp.P + sp.Ng * offset;
        shadowRay.direction = s.L;
        // The ray stops short of the light by more than its offset start: an area
        // light's sample lies on its own surface, which must not shadow it.
        shadowRay.tMax = std::isinf(distance) ? 1e30f : distance * 0.9999f - 2 * offset;
        if (m_tracer.occluded(shadowRay))
            return;
    } else if (const DlShadowMap* map = light.shadowMap()) {
        // The map is asked in world space, hence cameraToWorld. Partial visibility dims the light:
        // 0.25 leaves a quarter of Cl.
        const float visible = map->visibility(cameraToWorld.point(sp.P), light.shadowBias());
        if (visible <= 0)
            return;
        s.Cl *= visible;
    }
    out.push_back(std::move(s));
}

// Black when nothing is hit or the depth limit is reached, as traceHit() clears Ci first.
DlVec3 DlScene::trace(const DlShadingPoint& sp, const DlVec3& direction) const
{
    DlRayHit hit;
    traceHit(sp, direction, hit);
    return hit.Ci;
}

// Each hit is shaded one level deeper than the point that sent the ray. With maxDepth 2, points at
// depths 0 and 1 may trace and a point at depth 2 gets false.
bool DlScene::traceHit(const DlShadingPoint& sp, const DlVec3& direction, DlRayHit& found) const
{
    found.Ci = found.Oi = DlVec3();
    if (sp.depth >= maxDepth)
        return false;
    DlRay ray;
    // Off the surface on the side the ray leaves by, so that it does not hit the surface again.
    ray.origin = sp.P + sp.Ng * (dlDot(direction, sp.Ng) >= 0 ? 1.0f : -1.0f) * dlscene::offsetScale(sp.P);
    ray.direction = direction;
    DlHit hit;
    if (!m_tracer.intersect(ray, hit) || !seeThroughCarvedSurfaces(ray, hit))
        return false;
    // hit.t counts lengths of direction, which need not be a unit vector: t = 3 along a vector of
    // length 2 is a distance of 6.
    found.distance = hit.t * dlLength(direction);
    // A ray leaving on the side the surface faces the viewer crosses its exterior, one going
    // into it its interior.
    const DlVolumeShader* crossed = nullptr;
    if (sp.material >= 0) {
        const DlMaterial& from = materials[sp.material];
        crossed = (dlDot(direction, sp.Ng) >= 0 ? from.exterior : from.interior).get();
    }
    found.Ci = shadeHit(ray, hit, sp.depth + 1, found.Oi, crossed, found.keepSurface ? &found.surface : nullptr);
    return true;
}

bool DlScene::visible(const DlVec3& from, const DlVec3& to) const
{
    const float distance = dlLength(to - from);
    // Coinciding points see each other; returning here also avoids dividing by zero below.
    if (distance <= 0)
        return true;
    DlRay ray;
    ray.direction = (to - from) / distance;
    ray.origin = from + ray.direction * dlscene::offsetScale(from);
    // Stops just short of the far point, so that a surface it lies on does not block the view.
    ray.tMax = distance * 0.9999f;
    return !m_tracer.occluded(ray);
}

// The first directory holding the file wins, so the order of texturePath matters. A name found
// nowhere comes back unchanged.
std::string DlScene::resolveTexture(const std::string& name) const
{
    if (QFileInfo(QString::fromStdString(name)).isAbsolute())
        return name;
    for (const std::string& dir : texturePath) {
        const std::string candidate = dir + "/" + name;
        if (QFileInfo::exists(QString::fromStdString(candidate)))
            return candidate;
    }
    return name;
}

// A texture that cannot be had reads as white, which leaves a color multiplied by it unchanged.
DlVec3 DlScene::texture(const std::string& name, float s, float t) const
{
    const QImage* image = m_images.get<QImage>(name, [&] { return DlTextureCache::get(resolveTexture(name)); });
    return image ? DlTextureCache::lookup(*image, s, t) : DlVec3(1, 1, 1);
}

DlVec3 DlScene::filteredTexture(const std::string& name, float s, float t, float swidth, float twidth) const
{
    const DlMipPyramid* pyramid =
        m_pyramids.get<DlMipPyramid>(name, [&] { return DlTextureCache::pyramid(resolveTexture(name)); });
    return pyramid ? pyramid->lookup(s, t, swidth, twidth) : DlVec3(1, 1, 1);
}
