/*
 * Moves a garment's vertices over one time step: it predicts positions, pulls them towards the
 * constraints, pushes them out of collisions and takes the new velocities from the distance moved.
 * The constructor derives masses, constraints and stitches from the model once; Step loads the
 * model's positions, prepares the collision grids and then runs the sub-steps. The vertices are
 * split into two halves that write only their own entries, and whatever joins the halves is solved
 * between the parallel parts. Results go back to the model only when every vertex is finite and
 * within range.
 */
#include "cclothsolver.h"

#include "cclothmodel.h"
#include "cshape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>

namespace {

// The closest point to p on triangle (a, b, c).
CVec3 closestOnTriangle(const CVec3& p, const CVec3& a, const CVec3& b, const CVec3& c)
{
    // Tests the corners, then the edges, then takes the inside. d1 to d6 are the projections of p,
    // seen from a, b and c, on the two edges that leave a. For a = (0,0,0), b = (1,0,0), c =
    // (0,1,0) and p = (0.5,-1,0), d1 = 0.5, d3 = -0.5 and vc = -1, so the answer is on edge ab at
    // (0.5,0,0).
    const CVec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const CVec3 bp = p - b;
    const double d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const CVec3 cp = p - c;
    const double d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are weights that still need scaling; their sum is the squared length of ab
    // cross ac, and dividing by it makes them add up to 1.
    const double denom = 1.0 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// A lower bound of the distance from p to the triangle at any time of the
// step: its distance at the start less the largest corner motion (each point
// of the triangle moves by a blend of its corners' motions), less a margin
// for rounding.
double sweptDistanceBound(const CVec3& p, const CTriangleGrid::Footprint& footprint)
{
    auto corner = [&](int k) { return CVec3::fromFloats(footprint.corner[k]); };
    const double start = (p - closestOnTriangle(p, corner(0), corner(1), corner(2))).length();
    // Negative for a triangle that moves further than its distance; fillBall then uses the box
    // distance instead.
    return start - double(footprint.motion) - 1e-9 * (1 + start);
}

CVec3 restPoint(const CClothModel& model, int v)
{
    return CVec3::fromFloats(model.RestPositions().data() + size_t(v) * 3);
}

bool finiteVec(const CVec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The parameter set of each model face: its panel's, else the model's.
std::vector<const CSimParams*> faceParams(const CClothModel& model)
{
    // The pointers lead into the model and its panels and are valid only as long as those are.
    // Where two panels list the same face, the later one wins.
    std::vector<const CSimParams*> params(size_t(model.FaceCount()), &model.Params());
    for (int s = 0; s < model.SubShapeCount(); ++s) {
        const CMesh3d* mesh = model.SubShape(s)->Mesh();
        if (!mesh || mesh->GetKind() != CMesh3d::KindPanel)
            continue;
        for (int face : mesh->PanelFaces())
            if (face >= 0 && face < model.FaceCount())
                params[size_t(face)] = &mesh->Params();
    }
    return params;
}

// Orders constraints in runs that share no vertex (a greedy colouring), so
// that neighbouring projections do not wait on each other's results.
void orderIndependent(std::vector<CClothSolver::Constraint>& constraints, size_t vertexCount)
{
    // Each vertex has a 64-bit mask of the colours its constraints use, and a constraint takes the
    // lowest colour free at both ends. The chain 0-1, 1-2, 2-3 gets colours 0, 1, 0 and so the
    // order 0-1, 2-3, 1-2. Constraints that find no free colour form a last run that may share
    // vertices; that costs speed, not correctness, as the projections run one after another.
    constexpr int kColours = 64;
    std::vector<uint64_t> used(vertexCount, 0);
    std::vector<int> colour(constraints.size());
    for (size_t k = 0; k < constraints.size(); ++k) {
        const size_t a = size_t(constraints[k].a), b = size_t(constraints[k].b);
        const uint64_t free = ~(used[a] | used[b]);
        colour[k] = free ? __builtin_ctzll(free) : kColours;
        if (colour[k] < kColours) {
            used[a] |= uint64_t(1) << colour[k];
            used[b] |= uint64_t(1) << colour[k];
        }
    }
    std::vector<size_t> order(constraints.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // A stable sort keeps the incoming order within a colour, so the same model always gives the
    // same sequence of projections.
    std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) { return colour[l] < colour[r]; });
    std::vector<CClothSolver::Constraint> sorted;
    sorted.reserve(constraints.size());
    for (size_t k : order)
        sorted.push_back(constraints[k]);
    constraints = std::move(sorted);
}

// Which half each vertex falls in: 0 for the lower half along the rest
// shape's widest axis (ties by index), 1 for the rest.
std::vector<unsigned char> splitAtMedian(const CClothModel& model)
{
    const size_t count = size_t(model.VertexCount());
    CVec3 lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
    for (size_t v = 0; v < count; ++v) {
        const CVec3 p = restPoint(model, int(v));
        if (!finiteVec(p))
            continue;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const CVec3 size = hi - lo;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    std::vector<std::pair<double, size_t>> keys(count);
    for (size_t v = 0; v < count; ++v) {
        const float coordinate = model.RestPositions()[v * 3 + size_t(axis)];
        // A coordinate that is not finite sorts to the end, since a NaN would break the ordering
        // std::sort depends on.
        keys[v] = {std::isfinite(coordinate) ? double(coordinate) : 1e300, v};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<unsigned char> side(count, 1);
    // With an odd count the upper half gets the extra vertex: 5 vertices split into 2 and 3.
    for (size_t k = 0; k < count / 2; ++k)
        side[keys[k].second] = 0;
    return side;
}

// The constraints of the model's edges: stretch along each edge, bending
// across each edge two faces share; each list in vertex-disjoint runs.
void modelConstraints(const CClothModel& model, std::vector<CClothSolver::Constraint>& stretch,
                      std::vector<CClothSolver::Constraint>& bend)
{
    const auto params = faceParams(model);
    struct EdgeUse {
        int face;
        int opposite;
        int count;
        int otherOpposite;
    };
    // Keyed by the smaller and larger vertex number, so both faces of an edge find the same entry
    // whichever way round they run. The entry keeps the first face and the corners opposite the
    // edge in the first two faces; the map's order also fixes the order of the constraints.
    std::map<std::pair<int, int>, EdgeUse> edges;
    for (int f = 0; f < model.FaceCount(); ++f) {
        const int* c = model.Face(f);
        for (int k = 0; k < 3; ++k) {
            const int a = c[k], b = c[(k + 1) % 3], o = c[(k + 2) % 3];
            auto [it, fresh] = edges.try_emplace({std::min(a, b), std::max(a, b)}, EdgeUse{f, o, 1, -1});
            if (!fresh && ++it->second.count == 2)
                it->second.otherOpposite = o;
        }
    }
    for (const auto& [ends, use] : edges) {
        // An edge where two panels meet takes the values of the face met first.
        const CSimParams& p = *params[size_t(use.face)];
        // The squared cosine of the angle between the edge and the u axis in the flat pattern.
        // Without UVs, or with both ends at one UV point, the edge counts as lying along u.
        double c2 = 1.0;
        if (const int* uv = model.UVFace(use.face)) {
            const int* corners = model.Face(use.face);
            // UV points are indexed by face corner, not by vertex, so the vertex must first be
            // found among this face's corners.
            auto uvOf = [&](int vertex) {
                for (int k = 0; k < 3; ++k)
                    if (corners[k] == vertex)
                        return model.UVPoints() + size_t(uv[k]) * 2;
                return model.UVPoints() + size_t(uv[0]) * 2;
            };
            const float* ua = uvOf(ends.first);
            const float* ub = uvOf(ends.second);
            const double du = double(ub[0]) - ua[0], dv = double(ub[1]) - ua[1];
            if (du * du + dv * dv > 0)
                c2 = du * du / (du * du + dv * dv);
        }
        const double s2 = 1.0 - c2;
        // Blends the fabric's two directions by the edge's angle. Along u only SpringConstX
        // counts; at 45 degrees, with c2 = s2 = 0.5, it is a quarter of each spring constant plus
        // half of Shear.
        const double stiffness = p.SpringConstX * c2 * c2 + p.SpringConstY * s2 * s2 + 2.0 * c2 * s2 * p.Shear;
        // Shrinking shortens the rest length: ShrinkX = 0.05 turns an edge of 10 along u into one
        // of 9.5.
        const double shrink = 1.0 - (double(p.ShrinkX) * c2 + double(p.ShrinkY) * s2);
        const double rest = (restPoint(model, ends.first) - restPoint(model, ends.second)).length() * shrink;
        // The solver works with compliance, the inverse of stiffness. A stiffness of zero becomes
        // a huge compliance, which leaves the constraint in the list with next to no effect.
        stretch.push_back({ends.first, ends.second, std::max(rest, 0.0), stiffness > 0 ? 1.0 / stiffness : 1e30});
        // Bending is held by the distance between the two corners opposite the edge. Borders have
        // one face and get none, nor do edges of three or more faces; two faces with the same
        // opposite corner would tie a vertex to itself.
        if (use.count == 2 && use.opposite != use.otherOpposite) {
            const double stiff = p.BendSpringConst;
            const double bendRest = (restPoint(model, use.opposite) - restPoint(model, use.otherOpposite)).length();
            bend.push_back({use.opposite, use.otherOpposite, bendRest, stiff > 0 ? 1.0 / stiff : 1e30});
        }
    }
    orderIndependent(stretch, size_t(model.VertexCount()));
    orderIndependent(bend, size_t(model.VertexCount()));
}

} // namespace

// hardware_concurrency may return 0 when the number is unknown; the solver then stays with one
// thread.
CClothSolver::CClothSolver(CClothModel& model)
    : m_model(model), m_threads(model.VertexCount() >= kThreadedVertices && std::thread::hardware_concurrency() >= 2)
{
    buildMasses();
    buildConstraints();
    buildStitches();
    // A pass carries a correction about one edge further, and the passes a
    // sheet needs to settle grow with its edge count across, squared: with
    // the vertex count.
    m_passes = std::max(kConstraintPasses, int(std::lround(double(model.VertexCount()) / kVerticesPerPass)));
}

void CClothSolver::buildMasses()
{
    const size_t count = size_t(m_model.VertexCount());
    std::vector<double> mass(count, 0.0), damping(count, 0.0), friction(count, 0.0), faces(count, 0.0);
    // Damping and friction are averaged over a vertex's faces, while the layer is the highest
    // among them, so a vertex on the seam of layers 1 and 2 counts as 2.
    std::vector<int>& layer = m_layer;
    layer.assign(count, 0);
    const auto params = faceParams(m_model);
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        const double area = 0.5 * (restPoint(m_model, c[1]) - restPoint(m_model, c[0]))
                                      .cross(restPoint(m_model, c[2]) - restPoint(m_model, c[0]))
                                      .length();
        for (int k = 0; k < 3; ++k) {
            const size_t v = size_t(c[k]);
            // Each corner carries a third of its face's mass: an area of 0.03 at 200 per unit
            // weighs 6 and adds 2 to each corner.
            mass[v] += params[size_t(f)]->SquareUnitMass * area / 3.0;
            damping[v] += params[size_t(f)]->SpringDamping;
            friction[v] += params[size_t(f)]->Friction;
            faces[v] += 1;
            layer[v] = std::max(layer[v], params[size_t(f)]->SimLevel);
        }
    }
    const auto& bytes = m_model.VertexBytes();
    m_inverseMass.assign(count, 0.0);
    m_damping.assign(count, 0.0);
    m_friction.assign(count, 0.0);
    for (size_t v = 0; v < count; ++v) {
        const bool pinned = v < bytes.size() && (bytes[v] & CClothModel::VertexPinned);
        // An inverse mass of 0 means immovable throughout the solver. Pinned vertices get it, and
        // so do vertices without any mass, which also avoids a division by zero. The state bytes
        // may be fewer than the vertices; the rest count as unpinned.
        m_inverseMass[v] = (pinned || mass[v] <= 0) ? 0.0 : 1.0 / mass[v];
        if (faces[v] > 0) {
            m_damping[v] = std::clamp(damping[v] / faces[v], 0.0, 1.0);
            m_friction[v] = std::max(friction[v] / faces[v], 0.0);
        }
    }
}

void CClothSolver::buildConstraints()
{
    std::vector<Constraint> stretch, bend;
    modelConstraints(m_model, stretch, bend);
    double edges = 0;
    for (const Constraint& c : stretch)
        edges += c.rest;
    m_meanEdge = stretch.empty() ? 0 : edges / double(stretch.size());
    // Faces closer than this to a vertex in the rest shape are neighbours in the cloth and do not
    // collide with it in collideSelf.
    m_selfGap = kSelfNeighbourhood * m_meanEdge;
    const std::vector<unsigned char> side = splitAtMedian(m_model);
    for (size_t v = 0; v < side.size(); ++v)
        m_halves[side[v]].vertices.push_back(int(v));
    for (const auto* list : {&stretch, &bend})
        for (const Constraint& c : *list) {
            // A constraint with both ends in one half can be solved while the other half is being
            // worked on. One that crosses the split writes to both halves, so it goes to
            // m_joining, which is solved after both have finished.
            const unsigned char a = side[size_t(c.a)], b = side[size_t(c.b)];
            (a == b ? m_halves[a].inside : m_joining).constraints.push_back(c);
        }
}

void CClothSolver::buildStitches()
{
    const uint32_t count = uint32_t(m_model.VertexCount());
    for (int s = 0; s < m_model.SubShapeCount(); ++s) {
        const CShape* shape = m_model.SubShape(s);
        if (shape->IsButton() || !shape->Mesh() || !shape->Mesh()->IsStitch())
            continue;
        const CStitchPointList& list = shape->Mesh()->StitchPoints();
        const int pairs = list.PairCount();
        for (int k = 0; k < pairs; ++k) {
            // The list holds all first ends, then all second ends: with 3 pairs, point 0 is sewn
            // to 3, 1 to 4 and 2 to 5. Pairs that name no vertex or the same vertex twice are
            // dropped below.
            const uint32_t a = list.points[size_t(k)].vertex, b = list.points[size_t(k + pairs)].vertex;
            if (a < count && b < count && a != b)
                m_stitches.emplace_back(int(a), int(b));
        }
    }
}

// One NaN among the parameters would spread through the constraints to the whole garment, so Step
// asks this before it touches anything.
bool CClothSolver::paramsFinite() const
{
    if (!m_model.Params().IsFinite())
        return false;
    for (int s = 0; s < m_model.SubShapeCount(); ++s)
        if (const CMesh3d* mesh = m_model.SubShape(s)->Mesh(); mesh && !mesh->Params().IsFinite())
            return false;
    return true;
}

bool CClothSolver::bodiesMoved(const std::vector<const CMesh3d*>& bodies, double dt)
{
    auto record = [](const CMesh3d& body) {
        const size_t floats = size_t(body.VertexCount()) * 3, corners = size_t(body.FaceCount()) * 3;
        const int* faces = corners ? body.Face(0) : nullptr;
        return BodyRecord{{body.Positions(), body.Positions() + floats},
                          {body.Velocities(), body.Velocities() + floats},
                          {faces, faces + corners}};
    };
    // Compares bits, not numbers. A change from 0.0 to -0.0 counts as movement, which costs a
    // rebuild but never misses a real change; the count test keeps memcmp within the kept array.
    auto same = [](const auto& kept, const auto* now, size_t count) {
        return kept.size() == count && (count == 0 || std::memcmp(kept.data(), now, count * sizeof(*now)) == 0);
    };
    // The step length counts as well, because the grid stores each triangle's motion over the step
    // and not its velocity alone.
    bool moved = dt != m_bodyDt || bodies.size() != m_bodyRecords.size();
    for (size_t k = 0; k < bodies.size() && !moved; ++k) {
        const CMesh3d& body = *bodies[k];
        const BodyRecord& kept = m_bodyRecords[k];
        const size_t floats = size_t(body.VertexCount()) * 3, corners = size_t(body.FaceCount()) * 3;
        moved = !same(kept.positions, body.Positions(), floats) || !same(kept.velocities, body.Velocities(), floats) ||
                !same(kept.faces, corners ? body.Face(0) : nullptr, corners);
    }
    if (!moved)
        return false;
    m_bodyDt = dt;
    m_bodyRecords.clear();
    for (const CMesh3d* body : bodies)
        m_bodyRecords.push_back(record(*body));
    return true;
}

void CClothSolver::buildBodies(const std::vector<const CMesh3d*>& bodies, double dt)
{
    std::vector<CTriangleGrid::Triangle>& triangles = m_bodies.Triangles();
    triangles.clear();
    // Per triangle filed: whether it is a garment's and its panel's layer.
    std::vector<unsigned char> cloth;
    std::vector<int> layers;
    std::vector<uint32_t> owners;
    m_bodyNames.clear();
    for (const CMesh3d* body : bodies) {
        m_bodyNames.push_back(body->Name());
        // A garment stepped beside this one stays where its step started:
        // its velocity would carry it on where its own collisions stop it.
        const bool garment = body->GetKind() == CMesh3d::KindModel, stepped = garment && body->IsSimulated();
        const std::vector<const CSimParams*> params =
            garment ? faceParams(static_cast<const CClothModel&>(*body)) : std::vector<const CSimParams*>();
        for (int f = 0; f < body->FaceCount(); ++f) {
            const int* c = body->Face(f);
            CTriangleGrid::Triangle& tri = triangles.emplace_back();
            // The size before the entries below are pushed is this triangle's place in all three
            // lists, so they must grow together, once per triangle.
            tri.filed = uint32_t(layers.size());
            cloth.push_back(garment ? 1 : 0);
            layers.push_back(garment ? params[size_t(f)]->SimLevel : 0);
            owners.push_back(uint32_t(m_bodyNames.size() - 1));
            CVec3 velocity;
            for (int k = 0; k < 3; ++k) {
                const float* position = body->Positions() + size_t(c[k]) * 3;
                const CVec3 v = CVec3::fromFloats(body->Velocities() + size_t(c[k]) * 3);
                std::copy(position, position + 3, tri.corner[k]);
                (v * (stepped ? 0.0 : dt)).toFloats(tri.motion[k]);
                velocity += v * (1.0 / 3.0);
            }
            velocity.toFloats(tri.velocity);
        }
    }
    m_bodies.Build();
    // The grid reorders the triangles; each carries its place in the lists above.
    m_clothTriangle.resize(m_bodies.Count());
    m_triangleLayer.resize(m_bodies.Count());
    m_triangleBody.resize(m_bodies.Count());
    for (uint32_t index = 0; index < m_bodies.Count(); ++index) {
        const uint32_t filed = m_bodies.At(index).filed;
        m_clothTriangle[index] = cloth[filed];
        m_triangleLayer[index] = layers[filed];
        m_triangleBody[index] = owners[filed];
    }
    m_clothColliders = std::find(m_clothTriangle.begin(), m_clothTriangle.end(), 1) != m_clothTriangle.end();
    // The new generation tells gatherCandidates that its kept lists hold indices into a grid that
    // is gone.
    ++m_gridGeneration;
    // No tolerance is negative, so this value makes the next step with face contacts look for the
    // sharp vertices again.
    m_sharpTolerance = -1;
}

void CClothSolver::findSharpBodyVertices(const std::vector<const CMesh3d*>& bodies, double dt, double tolerance)
{
    m_sharp.clear();
    m_sharpTolerance = tolerance;
    std::vector<CVec3> normals;
    std::vector<double> spread;
    for (const CMesh3d* body : bodies) {
        if (body->GetKind() == CMesh3d::KindModel)
            continue;
        const size_t count = size_t(body->VertexCount());
        auto at = [&](int v) { return CVec3::fromFloats(body->Positions() + size_t(v) * 3); };
        // Left at its full length on purpose of the sum below: large faces weigh more in a
        // vertex's normal than slivers.
        auto faceNormal = [&](const int* c) { return (at(c[1]) - at(c[0])).cross(at(c[2]) - at(c[0])); };
        normals.assign(count, CVec3());
        for (int f = 0; f < body->FaceCount(); ++f) {
            const int* c = body->Face(f);
            const CVec3 n = faceNormal(c);
            for (int k = 0; k < 3; ++k)
                normals[size_t(c[k])] += n;
        }
        // The smallest cosine between a vertex's normal and its faces' normals.
        spread.assign(count, 1.0);
        for (size_t v = 0; v < count; ++v)
            normals[v] = normals[v].normalized();
        for (int f = 0; f < body->FaceCount(); ++f) {
            const int* c = body->Face(f);
            const CVec3 n = faceNormal(c).normalized();
            if (n.length() == 0)
                continue;
            for (int k = 0; k < 3; ++k)
                spread[size_t(c[k])] = std::min(spread[size_t(c[k])], n.dot(normals[size_t(c[k])]));
        }
        for (size_t v = 0; v < count; ++v) {
            const double cosine = spread[v];
            if (normals[v].length() == 0 || cosine >= 1.0)
                continue;
            // The tangent of the widest angle between the vertex's normal and one of its faces: a
            // cosine of 0.6 gives 0.8 / 0.6 = 1.33. Times the garment's mean edge it estimates how
            // deep a point can poke through a face whose corners all rest outside the body, so
            // coarse cloth keeps more vertices. Nearly perpendicular or folded faces take a fixed
            // large value rather than a division by almost zero.
            const double tangent = cosine > 1e-3 ? std::sqrt(1.0 - cosine * cosine) / cosine : 1e3;
            if (tangent * m_meanEdge > kSharpReach * tolerance)
                m_sharp.push_back({at(int(v)), CVec3::fromFloats(body->Velocities() + v * 3) * dt, normals[v]});
        }
    }
}

void CClothSolver::gatherFaceBodyPairs(double dt, double tolerance, const CVec3& gravity)
{
    m_faceBodyPairs.clear();
    CVec3 lo(HUGE_VAL, HUGE_VAL, HUGE_VAL), hi(-HUGE_VAL, -HUGE_VAL, -HUGE_VAL);
    double fastest = 0;
    for (size_t v = 0; v < m_x.size(); ++v) {
        lo = {std::min(lo.x, m_x[v].x), std::min(lo.y, m_x[v].y), std::min(lo.z, m_x[v].z)};
        hi = {std::max(hi.x, m_x[v].x), std::max(hi.y, m_x[v].y), std::max(hi.z, m_x[v].z)};
        fastest = std::max(fastest, m_v[v].length());
    }
    // As far as a garment point may go over the step, with room for the constraints' pull.
    const double reach = tolerance + 2.0 * (fastest * dt + gravity.length() * dt * dt);
    const CVec3 margin(reach, reach, reach);
    // With self-collision on, Step has already built the garment's grid from the same positions.
    // Otherwise it is built at the first body vertex that comes near, and not at all when none
    // does.
    bool built = m_selfColliding;
    for (uint32_t k = 0; k < m_sharp.size(); ++k) {
        const SharpVertex& sharp = m_sharp[k];
        const CVec3 end = sharp.start + sharp.motion;
        const CVec3 from(std::min(sharp.start.x, end.x), std::min(sharp.start.y, end.y), std::min(sharp.start.z, end.z));
        const CVec3 to(std::max(sharp.start.x, end.x), std::max(sharp.start.y, end.y), std::max(sharp.start.z, end.z));
        // Most distant body vertices end here: the box of the vertex's path, widened by reach, has
        // to meet the box around the garment.
        if (to.x + reach < lo.x || to.y + reach < lo.y || to.z + reach < lo.z || from.x - reach > hi.x || from.y - reach > hi.y ||
            from.z - reach > hi.z)
            continue;
        if (!built) {
            buildSelf();
            built = true;
        }
        m_self.Query(from - margin, to + margin, m_halves[0].selfMarks, [&](uint32_t index) {
            const CTriangleGrid::Box& box = m_self.BoxAt(index);
            if (box.lo[0] <= to.x + reach && box.hi[0] >= from.x - reach && box.lo[1] <= to.y + reach &&
                box.hi[1] >= from.y - reach && box.lo[2] <= to.z + reach && box.hi[2] >= from.z - reach)
                m_faceBodyPairs.emplace_back(k, m_self.At(index).filed);
        });
    }
}

// Handles what vertex contacts cannot see: a body point that pokes through a face while its three
// corners are clear. Each pair is checked at the end of the sub-step, and the face's corners are
// moved so that the face lies tolerance beyond the point. Corrections go straight into m_p, so
// later pairs see the earlier ones; it must therefore run while no half is being worked on.
void CClothSolver::pushFacesOffBodyPoints(double t, double h, double tolerance)
{
    constexpr double kEdgeMargin = 0.02; // barycentric: a point on an edge meets both faces
    constexpr double kEdgeOn = 0.1;      // below this cosine to the vertex's normal a face tells no side
    // t is the share of the step done when this sub-step ends. With four sub-steps and t = 0.5, t0
    // is 0.25.
    const double t0 = t - h / m_stepDt;
    const bool pushing = !m_insideVertices.empty();
    for (const auto& [sharpIndex, face] : m_faceBodyPairs) {
        const SharpVertex& sharp = m_sharp[sharpIndex];
        const int* c = m_model.Face(int(face));
        const size_t corner[3] = {size_t(c[0]), size_t(c[1]), size_t(c[2])};
        // A face with a corner on the body or still being moved out of it is
        // the vertex contacts' or the push-out's.
        const uint32_t last = m_subStep - 1;
        if (m_onBody[corner[0]] == last || m_onBody[corner[1]] == last || m_onBody[corner[2]] == last ||
            (pushing && (m_inside[corner[0]] || m_inside[corner[1]] || m_inside[corner[2]])))
            continue;
        auto normalOf = [&](const std::vector<CVec3>& at) {
            return (at[corner[1]] - at[corner[0]]).cross(at[corner[2]] - at[corner[0]]).normalized();
        };
        // The face's side the body vertex faces, as it was at the sub-step's start.
        CVec3 n0 = normalOf(m_x);
        const double facing = n0.dot(sharp.normal);
        if (std::fabs(facing) < kEdgeOn)
            continue;
        // The winding of a garment face does not tell which side is out, so its normal is turned
        // to agree with the body vertex's.
        if (facing < 0)
            n0 = n0 * -1.0;
        // The point was already well through the face when the sub-step began. The face then
        // belongs to cloth on another side of the body, and pushing it would drag it through.
        if ((sharp.start + sharp.motion * t0 - m_x[corner[0]]).dot(n0) > tolerance)
            continue;
        CVec3 n = normalOf(m_p);
        if (n.dot(n0) < 0)
            n = n * -1.0;
        const CVec3 q = sharp.start + sharp.motion * t;
        // The distance the point stands out through the face, plus the gap to keep. With a
        // tolerance of 0.1, a point 0.2 beyond the face gives 0.3, and one 0.1 short of it gives 0
        // and is left alone.
        const double depth = (q - m_p[corner[0]]).dot(n) + tolerance;
        if (depth <= 0 || n.length() == 0)
            continue;
        // The barycentric weights of q's foot on the face.
        const CVec3 a = m_p[corner[0]], e1 = m_p[corner[1]] - a, e2 = m_p[corner[2]] - a, r = q - a;
        const double d11 = e1.dot(e1), d12 = e1.dot(e2), d22 = e2.dot(e2), r1 = r.dot(e1), r2 = r.dot(e2);
        const double det = d11 * d22 - d12 * d12;
        // Written as a negation so that a NaN is skipped along with a face that has no area.
        if (!(det > 0))
            continue;
        const double v = (d22 * r1 - d12 * r2) / det, w = (d11 * r2 - d12 * r1) / det;
        double weight[3] = {1 - v - w, v, w};
        if (weight[0] < -kEdgeMargin || weight[1] < -kEdgeMargin || weight[2] < -kEdgeMargin)
            continue;
        double sum = 0, denominator = 0, friction = 0;
        // A foot slightly outside an edge is drawn back onto it. Clamping can only raise the sum,
        // so the division below is by about 1 or more.
        for (double& share : weight)
            sum += share = std::max(share, 0.0);
        CVec3 moved;
        for (int k = 0; k < 3; ++k) {
            weight[k] /= sum;
            denominator += weight[k] * weight[k] * m_inverseMass[corner[k]];
            friction += weight[k] * m_friction[corner[k]];
            moved += (m_p[corner[k]] - m_x[corner[k]]) * weight[k];
        }
        // Zero when each corner that carries weight is immovable; nothing could be moved then.
        if (!(denominator > 0))
            continue;
        // The face's point over q goes out by depth along n and, with
        // friction, slides less over the body.
        const CVec3 relative = moved - sharp.motion * (h / m_stepDt);
        const CVec3 tangent = relative - n * relative.dot(n);
        const double slide = tangent.length();
        // Friction may take back at most this much of the slide, and a shorter slide stops
        // entirely.
        const double held = friction * std::max(depth, tolerance);
        const CVec3 correction = n * depth - (slide > 0 ? tangent * std::min(1.0, held / slide) : CVec3());
        // Dividing by the weighted sum makes the face's point over q move by exactly the
        // correction, however the corners share it. With equal masses and weights of a third, each
        // corner moves by the whole correction; an immovable corner stays and the others move
        // further.
        for (int k = 0; k < 3; ++k)
            m_p[corner[k]] += correction * (weight[k] * m_inverseMass[corner[k]] / denominator);
    }
}

// Gives each vertex a ball of nearby body triangles, so that the sub-steps need not search the
// grid. A ball is larger than the step needs and serves again until the vertex nears its rim. The
// new lists are built in the spare vectors while the old ones are still read, then the two are
// swapped. A radius of -1 sends the vertex to the grid in collide.
void CClothSolver::gatherCandidates(Half& half, double dt, double tolerance, const CVec3& gravity)
{
    const size_t count = half.vertices.size();
    const bool kept = half.ballsGeneration == m_gridGeneration;
    half.ballsGeneration = m_gridGeneration;
    half.balls.resize(count);
    half.spareStart.resize(count + 1);
    half.spare.clear();
    // How far a vertex moves over a step, about, unless the constraints pull
    // it harder; then it asks the grid itself.
    const double fall = gravity.length() * dt * dt;
    const double widest = kMaxBallCells * m_bodies.CellSize();
    for (size_t k = 0; k < count; ++k) {
        const size_t v = size_t(half.vertices[k]);
        Ball& ball = half.balls[k];
        half.spareStart[k] = uint32_t(half.spare.size());
        const double need = tolerance + 1.5 * m_v[v].length() * dt + fall;
        // The last test is negated so that a NaN also ends up without a ball. Very fast vertices
        // do too, as their balls would cover too many cells.
        if (m_inverseMass[v] == 0 || !finiteVec(m_x[v]) || !(need + kBallSlack < widest)) {
            ball.radius = -1;
        } else if (kept && ball.radius >= 0 && (m_x[v] - ball.centre).length() + need <= ball.radius) {
            // The kept ball still covers all the vertex may reach. With a radius of 5 and a centre
            // 1 away, a need of 3 fits and the list is copied; a need of 4.5 would fill a new
            // ball. The distances stay valid because the centre does not move with the vertex.
            half.spare.insert(half.spare.end(), half.candidates.begin() + half.candidateStart[k],
                              half.candidates.begin() + half.candidateStart[k + 1]);
        } else {
            ball = {m_x[v], need + kBallSlack};
            fillBall(half, k, ball.radius);
        }
    }
    half.spareStart[count] = uint32_t(half.spare.size());
    half.candidates.swap(half.spare);
    half.candidateStart.swap(half.spareStart);
    copyNearTriangles(half);
}

void CClothSolver::fillBall(Half& half, size_t k, double radius)
{
    const CVec3 centre = half.balls[k].centre;
    const size_t first = half.spare.size();
    const CVec3 lo = centre - CVec3(radius, radius, radius), hi = centre + CVec3(radius, radius, radius);
    m_bodies.Query(lo, hi, half.marks, [&](uint32_t index) {
        // The box holds the triangle over the whole step.
        const CTriangleGrid::Footprint& footprint = m_bodies.FootprintAt(index);
        const double boxSquared = footprint.box.DistanceSquared(centre);
        if (boxSquared > radius * radius)
            return;
        // Both values are lower bounds of the true distance, so the larger is the better one and
        // no triangle within the radius is lost.
        const double distance = std::max(std::sqrt(boxSquared), sweptDistanceBound(centre, footprint));
        if (distance <= radius)
            half.spare.push_back({index, kNotNear, distance});
    });
    // Nearest first, so collide can stop at the first candidate too far away. Equal distances go
    // by index, which keeps the order the same from run to run.
    std::sort(half.spare.begin() + first, half.spare.end(), [](const Candidate& l, const Candidate& r) {
        return l.distance < r.distance || (l.distance == r.distance && l.index < r.index);
    });
    // With an empty ball this is infinite, and collide returns at once.
    half.balls[k].nearest = half.spare.size() > first ? half.spare[first].distance : HUGE_VAL;
}

void CClothSolver::copyNearTriangles(Half& half)
{
    // The sub-steps then read the triangles front to back rather than all
    // over the grid.
    half.near.clear();
    half.nearMoving.clear();
    // Kept all kNotNear between steps: only the entries named are reset, not
    // one per body triangle.
    if (half.nearOf.size() != m_bodies.Count())
        half.nearOf.assign(m_bodies.Count(), kNotNear);
    for (Candidate& candidate : half.candidates) {
        uint32_t& near = half.nearOf[candidate.index];
        if (near == kNotNear) {
            near = uint32_t(half.near.size());
            half.near.push_back(m_bodies.FootprintAt(candidate.index));
            // Filled in step with near, so one number finds a triangle in both lists.
            if (m_bodies.Moves())
                half.nearMoving.push_back(m_bodies.At(candidate.index));
        }
        candidate.near = near;
    }
    for (const Candidate& candidate : half.candidates)
        half.nearOf[candidate.index] = kNotNear;
}

void CClothSolver::addWind(std::vector<CVec3>& acceleration, const CVec3& wind) const
{
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        // Uses the positions and velocities the sub-step starts with, so it has to run before the
        // halves integrate.
        const CVec3 areaNormal = (m_x[size_t(c[1])] - m_x[size_t(c[0])]).cross(m_x[size_t(c[2])] - m_x[size_t(c[0])]);
        const double twiceArea = areaNormal.length();
        if (twiceArea == 0)
            continue;
        const CVec3 n = areaNormal * (1.0 / twiceArea);
        const CVec3 relative = wind - (m_v[size_t(c[0])] + m_v[size_t(c[1])] + m_v[size_t(c[2])]) * (1.0 / 3.0);
        const double normalSpeed = relative.dot(n);
        // Pressure grows with the square of the wind's speed across the face, measured against the
        // cloth's own motion. Multiplying by the absolute value keeps the sign: a normal speed of
        // -4 gives -16 and pushes against n. Wind along the face does nothing.
        const CVec3 force = n * (0.5 * kAirDensity * 0.5 * twiceArea * normalSpeed * std::fabs(normalSpeed));
        for (int k = 0; k < 3; ++k)
            acceleration[size_t(c[k])] += force * (m_inverseMass[size_t(c[k])] / 3.0);
    }
}

void CClothSolver::prepare(ConstraintGroup& group, double h) const
{
    const double h2 = h * h;
    group.projections.resize(group.constraints.size());
    for (size_t k = 0; k < group.constraints.size(); ++k) {
        const Constraint& c = group.constraints[k];
        // Compliance is weighed against the squared sub-step and acts like an additional mass that
        // takes no part in the move. With inverse masses of 1 and a compliance term of 2, each end
        // gets a share of 1/4 and a pass removes half the error. Passes do not remember earlier
        // corrections, so more of them make the cloth stiffer.
        const double w = m_inverseMass[size_t(c.a)] + m_inverseMass[size_t(c.b)] + c.compliance / h2;
        group.projections[k] = {uint32_t(c.a), uint32_t(c.b), float(c.rest), float(w > 0 ? m_inverseMass[size_t(c.a)] / w : 0.0),
                                float(w > 0 ? m_inverseMass[size_t(c.b)] / w : 0.0)};
    }
}

void CClothSolver::prepareSubSteps(double h)
{
    // Shares and damping depend only on h and on values fixed in the constructor, so steps of
    // equal length reuse them.
    if (h == m_preparedSubStep)
        return;
    m_preparedSubStep = h;
    for (ConstraintGroup* group : {&m_halves[0].inside, &m_halves[1].inside, &m_joining})
        prepare(*group, h);
    m_keep.resize(m_damping.size());
    // Damping is the share of velocity lost per 0.01 of time, spread over the sub-step so that its
    // length does not change the result. A damping of 0.2 with h = 0.005 keeps 0.8 to the power
    // 0.5, about 0.894.
    for (size_t v = 0; v < m_keep.size(); ++v)
        m_keep[v] = std::pow(1.0 - m_damping[v], h / 0.01);
}

void CClothSolver::integrate(const Half& half, double h, const CVec3& gravity, bool windy)
{
    for (int vertex : half.vertices) {
        const size_t v = size_t(vertex);
        // The velocity is updated first and the position moves with the new one. An immovable
        // vertex gets zero velocity, so its prediction is where it already stands.
        if (m_inverseMass[v] > 0)
            m_v[v] += (windy ? m_acceleration[v] : gravity) * h;
        else
            m_v[v] = CVec3();
        m_p[v] = m_x[v] + m_v[v] * h;
    }
}

// Corrects one constraint after another in place, so each sees the results of those before it. At
// a rest length of 10, a present length of 12 and shares of 1/4, both ends move 0.5 and the length
// becomes 11. Measure is settled at compile time; without it the result is 0 and must not be read
// as convergence.
template <bool Measure> double CClothSolver::solve(const std::vector<Projection>& projections)
{
    CVec3* p = m_p.data();
    double largest = 0;
    for (const Projection& c : projections) {
        CVec3& a = p[c.a];
        CVec3& b = p[c.b];
        const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        const double squared = dx * dx + dy * dy + dz * dz;
        // Ends at the same point give no direction to push in; a NaN fails the test as well.
        if (!(squared > 0))
            continue;
        const double length = std::sqrt(squared);
        const double error = length - double(c.rest);
        if (Measure)
            largest = std::max(largest, std::fabs(error) * double(std::max(c.shareA, c.shareB)));
        const double stretch = error / length;
        const double sa = stretch * double(c.shareA), sb = stretch * double(c.shareB);
        a.x -= dx * sa;
        a.y -= dy * sa;
        a.z -= dz * sa;
        b.x += dx * sb;
        b.y += dy * sb;
        b.z += dz * sb;
    }
    return largest;
}

// Draws sewn pairs together at a limited speed instead of at once, sharing the move by inverse
// mass. With closing = 0.5, a gap of 2 and equal masses, each side moves 0.25 and 1.5 remains. The
// minimum with the gap keeps the two from passing each other.
void CClothSolver::sew(double h)
{
    const double closing = kStitchClosingSpeed * h;
    for (const auto& [a, b] : m_stitches) {
        const double wa = m_inverseMass[size_t(a)], wb = m_inverseMass[size_t(b)];
        const CVec3 d = m_p[size_t(a)] - m_p[size_t(b)];
        const double length = d.length();
        if (length == 0 || wa + wb == 0)
            continue;
        const double shorten = std::min(closing, length);
        const CVec3 correction = d * (shorten / (length * (wa + wb)));
        m_p[size_t(a)] -= correction * wa;
        m_p[size_t(b)] += correction * wb;
    }
}

void CClothSolver::finishSubStep(Half& half, bool colliding, double t, double h, double tolerance)
{
    const bool pushing = !m_insideVertices.empty(), self = m_selfColliding;
    for (size_t k = 0; k < half.vertices.size(); ++k) {
        const size_t v = size_t(half.vertices[k]);
        if (pushing && m_inside[v]) {
            // Held while it is moved out: falling or pulled, it would stay in.
            m_v[v] = CVec3();
            m_p[v] += m_pushOut[v];
            m_x[v] = m_p[v];
            continue;
        }
        // The garment's own faces come before the bodies, so a push from its own cloth cannot have
        // the last word against a body.
        if (self && m_inverseMass[v] > 0)
            collideSelf(half, k, t, h, tolerance);
        if (colliding && m_inverseMass[v] > 0)
            collide(half, k, t, h, tolerance);
        // The velocity comes from the corrected move, which is how constraints and collisions slow
        // a vertex. m_x still has to be the start of the sub-step here, so it is overwritten only
        // afterwards.
        m_v[v] = (m_p[v] - m_x[v]) * (m_keep[v] / h);
        m_x[v] = m_p[v];
    }
}

void CClothSolver::offer(Contact& best, const CVec3& p, uint32_t index, const CVec3 corners[3])
{
    const CVec3 point = closestOnTriangle(p, corners[0], corners[1], corners[2]);
    const double distance = (p - point).length();
    // Of equally near triangles the lowest index wins, so the result does not depend on the order
    // they are visited in. The distance starts at the caller's reach, and anything not nearer than
    // that stays unfound.
    if (distance < best.distance || (distance == best.distance && best.found && index < best.index)) {
        best.distance = distance;
        best.found = true;
        best.index = index;
        best.point = point;
    }
}

// Finds the nearest body triangle and the nearest garment triangle within reach at time t and
// settles both. The vertex's candidate list is used while its ball still covers the reach;
// otherwise the grid is searched.
void CClothSolver::collide(Half& half, size_t k, double t, double h, double tolerance)
{
    const size_t vertex = size_t(half.vertices[k]);
    const CVec3& p = m_p[vertex];
    const CVec3& x = m_x[vertex];
    const double travel = (p - x).length();
    // Such a point is left alone, as its reach would span an endless search; Step refuses the
    // result if it is still not finite at the end.
    if (!finiteVec(p) || travel > kRunawayDistance)
        return;
    // A surface the vertex crossed on its way cannot be further from p than the way itself, hence
    // travel plus the gap to keep.
    const double reach = tolerance + travel;
    // The nearest body triangle, and with garments among the colliders the nearest garment triangle.
    Contact contacts[2];
    contacts[0].distance = contacts[1].distance = reach;
    // corner(k) gives the triangle's corner k at t.
    auto consider = [&](const CTriangleGrid::Box& box, uint32_t index, auto&& corner) {
        const unsigned char cloth = m_clothColliders ? m_clothTriangle[index] : 0;
        // A garment of a higher layer lies outside this one: it gives way, not the vertex.
        if (cloth && m_triangleLayer[index] > m_layer[vertex])
            return;
        Contact& best = contacts[cloth];
        if (box.DistanceSquared(p) > best.distance * best.distance)
            return;
        const CVec3 corners[3] = {corner(0), corner(1), corner(2)};
        offer(best, p, index, corners);
    };
    // Candidates nearer than this may still beat a contact found.
    auto farthest = [&] {
        return m_clothColliders ? std::max(contacts[0].distance, contacts[1].distance) : contacts[0].distance;
    };
    const Ball& ball = half.balls[k];
    const double offset = (p - ball.centre).length();
    if (ball.radius >= 0 && offset + reach <= ball.radius) {
        // By the triangle inequality nothing is nearer to p than this difference. With the nearest
        // candidate 5 from the centre, an offset of 1 and a reach of 2, every triangle is at least
        // 4 away.
        if (ball.nearest - offset > reach)
            return;
        // A triangle is at least its distance from the centre less the offset away.
        for (uint32_t c = half.candidateStart[k]; c < half.candidateStart[k + 1]; ++c) {
            const Candidate& candidate = half.candidates[c];
            if (candidate.distance - offset > farthest())
                break;
            const CTriangleGrid::Footprint& near = half.near[candidate.near];
            if (m_bodies.Moves()) {
                const CTriangleGrid::Triangle& tri = half.nearMoving[candidate.near];
                consider(near.box, candidate.index, [&](int k) { return tri.At(k, t); });
            } else {
                consider(near.box, candidate.index, [&](int k) { return CVec3::fromFloats(near.corner[k]); });
            }
        }
    } else {
        const CVec3 lo = p - CVec3(reach, reach, reach), hi = p + CVec3(reach, reach, reach);
        m_bodies.Query(lo, hi, half.marks, [&](uint32_t index) {
            const CTriangleGrid::Triangle& tri = m_bodies.At(index);
            consider(m_bodies.BoxAt(index), index, [&](int k) { return tri.At(k, t); });
        });
    }
    // The body last: no garment pushes the vertex into it.
    if (contacts[1].found && resolve(m_bodies, contacts[1], true, &m_clothSide[vertex], vertex, t, h, tolerance) &&
        contacts[0].found) {
        // The garment contact has just moved p, so the closest point on the body triangle is out
        // of date and is found again.
        const CTriangleGrid::Triangle& tri = m_bodies.At(contacts[0].index);
        contacts[0].point = closestOnTriangle(p, tri.At(0, t), tri.At(1, t), tri.At(2, t));
    }
    // pushFacesOffBodyPoints reads this mark in the next sub-step and leaves the vertex's faces
    // alone.
    if (contacts[0].found && resolve(m_bodies, contacts[0], false, nullptr, vertex, t, h, tolerance))
        m_onBody[vertex] = m_subStep;
}

// Puts the vertex tolerance in front of the triangle and slows its slide; false means it was not
// moved. One-sided contacts use the triangle's own normal as the outside. Two-sided ones turn the
// normal to the side the vertex came from, or to the remembered side, where 0 stands for none yet.
bool CClothSolver::resolve(const CTriangleGrid& grid, const Contact& contact, bool twoSided, signed char* remembered,
                           size_t vertex, double t, double h, double tolerance)
{
    CVec3& p = m_p[vertex];
    const CVec3& x = m_x[vertex];
    const CTriangleGrid::Triangle& tri = grid.At(contact.index);
    const CTriangleGrid::Triangle* moving = grid.Moves() ? &tri : nullptr;
    CVec3 n = grid.NormalAt(contact.index, t);
    if (n.dot(n) == 0)
        return false;
    const CVec3& point = contact.point;
    double before = (x - point).dot(n);
    if (twoSided) {
        // The side x was on, against the triangle where it was then.
        double side = before;
        if (moving) {
            const double t0 = t - h / m_stepDt;
            const CVec3 a = moving->At(0, t0), b = moving->At(1, t0), c = moving->At(2, t0);
            const CVec3 then = (b - a).cross(c - a).normalized();
            // If the triangle has turned over since the sub-step began, its two normals disagree
            // and the sign is switched to match the present one.
            side = (x - closestOnTriangle(x, a, b, c)).dot(then) * (then.dot(n) < 0 ? -1.0 : 1.0);
        }
        // Against another garment the side its first contact found holds for the run.
        if (remembered && *remembered == 0)
            *remembered = side < 0 ? -1 : 1;
        if (remembered ? *remembered < 0 : side < 0) {
            n = n * -1.0;
            before = -before;
        }
        // With its side chosen, a two-sided contact is never refused below for having started
        // behind the surface.
        before = std::max(before, 0.0);
    }
    // With a tolerance of 0.1 and p 0.3 behind the surface, depth is 0.4 and p ends 0.1 in front.
    const double depth = tolerance - (p - point).dot(n);
    // A vertex that began deeper than the tolerance behind a body is not moved here; throwing it
    // out in one go would give it a great velocity, and aimPushOut does it slowly.
    if (before < -tolerance || depth <= 0)
        return false;
    p += n * depth;
    const CVec3 relative = (p - x) - (moving ? moving->Velocity() : CVec3()) * h;
    const CVec3 tangent = relative - n * relative.dot(n);
    const double slide = tangent.length();
    // With a friction of 0.5 and a depth of 0.4, up to 0.2 of the slide is taken back: a slide of
    // 0.8 loses a quarter, one of 0.1 stops.
    if (slide > 0)
        p -= tangent * std::min(1.0, m_friction[vertex] * depth / slide);
    return true;
}

void CClothSolver::buildSelf()
{
    std::vector<CTriangleGrid::Triangle>& triangles = m_self.Triangles();
    triangles.clear();
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        CTriangleGrid::Triangle& tri = triangles.emplace_back();
        // The grid reorders its triangles, so each carries its face number for the rest shape and
        // the corner tests. m_x and m_v must already hold the step's start.
        tri.filed = uint32_t(f);
        CVec3 velocity;
        for (int k = 0; k < 3; ++k) {
            // Where the step starts: the velocity would carry the triangle on
            // where its own collisions stop it.
            m_x[size_t(c[k])].toFloats(tri.corner[k]);
            std::fill(tri.motion[k], tri.motion[k] + 3, 0.0f);
            velocity += m_v[size_t(c[k])] * (1.0 / 3.0);
        }
        velocity.toFloats(tri.velocity);
    }
    m_self.Build();
}

void CClothSolver::collideSelf(Half& half, size_t k, double t, double h, double tolerance)
{
    const size_t vertex = size_t(half.vertices[k]);
    const CVec3 p = m_p[vertex];
    const double travel = (p - m_x[vertex]).length();
    if (!finiteVec(p) || travel > kRunawayDistance)
        return;
    const double reach = tolerance + travel;
    const CVec3 rest = restPoint(m_model, int(vertex));
    Contact nearest;
    nearest.distance = reach;
    m_self.Query(p - CVec3(reach, reach, reach), p + CVec3(reach, reach, reach), half.selfMarks, [&](uint32_t index) {
        if (m_self.BoxAt(index).DistanceSquared(p) > nearest.distance * nearest.distance)
            return;
        const CTriangleGrid::Triangle& tri = m_self.At(index);
        const int* c = m_model.Face(int(tri.filed));
        // Faces at the vertex, or close to it in the rest shape, always lie near it. Colliding
        // with them would push a flat sheet apart.
        if (size_t(c[0]) == vertex || size_t(c[1]) == vertex || size_t(c[2]) == vertex ||
            (rest - closestOnTriangle(rest, restPoint(m_model, c[0]), restPoint(m_model, c[1]), restPoint(m_model, c[2])))
                    .length() < m_selfGap)
            return;
        const CVec3 corners[3] = {tri.At(0, t), tri.At(1, t), tri.At(2, t)};
        offer(nearest, p, index, corners);
    });
    if (nearest.found)
        resolve(m_self, nearest, true, nullptr, vertex, t, h, tolerance);
}

bool CClothSolver::nearestBodySurface(const CVec3& p, CTriangleGrid::Marks& marks, CVec3& point, CVec3& normal,
                                      uint32_t& body) const
{
    double best = HUGE_VAL;
    CVec3 normals;
    auto consider = [&](uint32_t index) {
        const CTriangleGrid::Triangle& tri = m_bodies.At(index);
        if (m_clothTriangle[index])
            return;
        const CVec3 a = tri.At(0, 0), b = tri.At(1, 0), c = tri.At(2, 0);
        const CVec3 closest = closestOnTriangle(p, a, b, c);
        const double distance = (p - closest).length();
        const CVec3 n = m_bodies.NormalAt(index, 0);
        // Distances this close count as equal, since rounding makes triangles that share an edge
        // or corner differ in the last digits.
        const double slack = 1e-9 * (1 + distance);
        if (distance < best - slack) {
            best = distance;
            point = closest;
            normals = n;
            body = m_triangleBody[index];
        } else if (distance <= best + slack) {
            // Triangles that meet at the nearest point: their normals together tell the side.
            normals += n;
        }
    };
    // Boxes grow until one holds the nearest triangle; beyond the grid's query
    // size every triangle is tried.
    for (double radius = m_bodies.CellSize();; radius *= 2) {
        // Each larger box visits the earlier triangles again, so the search starts anew; otherwise
        // their normals would be added twice.
        best = HUGE_VAL;
        // Radii of 1, 2, 4 and 8 cells are searched; the next, 16, exceeds the limit and turns to
        // the full list.
        if (radius > 12 * m_bodies.CellSize()) {
            for (uint32_t index = 0; index < m_bodies.Count(); ++index)
                consider(index);
            break;
        }
        m_bodies.Query(p - CVec3(radius, radius, radius), p + CVec3(radius, radius, radius), marks, consider);
        // A hit further away than the radius may lie in a corner of the box while a nearer
        // triangle is still outside it, so only a hit within the radius ends the search.
        if (best <= radius)
            break;
    }
    normal = normals.normalized();
    return best < HUGE_VAL && normal.length() > 0;
}

void CClothSolver::findStartingIntersections(double tolerance)
{
    m_insideVertices.clear();
    m_pushingFor = 0;
    std::fill(m_clothSide.begin(), m_clothSide.end(), 0);
    m_stuckInside.clear();
    std::fill(m_inside.begin(), m_inside.end(), 0);
    for (size_t v = 0; v < m_x.size(); ++v) {
        CVec3 point, normal;
        uint32_t body = 0;
        if (!m_bodies.Holds(m_x[v]) || !nearestBodySurface(m_x[v], m_halves[0].marks, point, normal, body) ||
            (m_x[v] - point).dot(normal) >= -tolerance)
            continue;
        // An immovable vertex cannot be pushed out. The body's name is kept instead, and Step then
        // returns 2 for the rest of the run.
        if (m_inverseMass[v] == 0) {
            m_stuckInside = m_bodyNames[body];
            continue;
        }
        m_inside[v] = 1;
        m_insideVertices.push_back(int(v));
    }
}

void CClothSolver::aimPushOut(double dt, int subSteps, double tolerance)
{
    if (m_insideVertices.empty())
        return;
    m_pushingFor += dt;
    std::vector<int> still;
    for (int vertex : m_insideVertices) {
        const size_t v = size_t(vertex);
        CVec3 point, normal;
        uint32_t body = 0;
        m_pushOut[v] = CVec3();
        const bool found = nearestBodySurface(m_x[v], m_halves[0].marks, point, normal, body);
        // Within the tolerance behind the surface the collisions take over.
        if (!found || (m_x[v] - point).dot(normal) >= -0.5 * tolerance) {
            m_inside[v] = 0;
            continue;
        }
        // Pushing goes on after the time is up; only the report is added, and the first body named
        // stays.
        if (m_pushingFor > kPushOutTime && m_stuckInside.empty())
            m_stuckInside = m_bodyNames[body];
        const CVec3 way = point + normal * tolerance - m_x[v];
        const double length = way.length();
        // One step covers at most kPushOutSpeed * dt, divided by the sub-steps because
        // finishSubStep adds it in each. For a way of 2, a limit of 0.5 and 5 sub-steps, each adds
        // 0.1. The length is not zero here, as the vertex lies behind the surface.
        m_pushOut[v] = way * (std::min(1.0, kPushOutSpeed * dt / length) / subSteps);
        still.push_back(vertex);
    }
    m_insideVertices.swap(still);
}

// Returns 0 when the step was taken, 2 when it was taken but a vertex is stuck inside a body, 1
// when the input was refused or the result ran away, and 3 for a model without vertices. With 1
// and 3 the model's positions and velocities are as before.
int CClothSolver::Step(double dt, const std::vector<const CMesh3d*>& bodies)
{
    const size_t count = size_t(m_model.VertexCount());
    if (count == 0)
        return 3;
    if (!std::isfinite(dt) || dt <= 0 || dt > kMaxStep || !paramsFinite())
        return 1;
    const int subSteps = std::max(1, int(std::ceil(dt / kMaxSubStep)));
    const double h = dt / subSteps;
    const CSimParams& params = m_model.Params();
    const double tolerance = std::max(double(params.CollisionTolerance), 0.0);
    const double converged = kConvergedShare * tolerance;
    if (bodiesMoved(bodies, dt))
        buildBodies(bodies, dt);
    prepareSubSteps(h);

    m_x.resize(count);
    m_v.resize(count);
    m_p.resize(count);
    for (size_t v = 0; v < count; ++v) {
        m_x[v] = CVec3::fromFloats(m_model.Positions() + v * 3);
        m_v[v] = CVec3::fromFloats(m_model.Velocities() + v * 3);
    }
    const CVec3 gravity(0, params.Gravity, 0);
    const CVec3 wind =
        CVec3(params.WindDirection[0], params.WindDirection[1], params.WindDirection[2]).normalized() * double(params.WindSpeed);
    const bool windy = wind.length() != 0, colliding = !m_bodies.IsEmpty();
    m_inside.resize(count, 0);
    m_pushOut.resize(count);
    m_clothSide.resize(count, 0);
    m_onBody.resize(count, 0);
    m_stepDt = dt;
    // The flag is cleared only in a step that has bodies, so a run whose bodies appear later still
    // gets its check.
    if (colliding && m_checkStart) {
        m_checkStart = false;
        findStartingIntersections(tolerance);
    }
    aimPushOut(dt, subSteps, tolerance);
    m_selfColliding = (params.Flags & CSimParams::FlagSelfIntersection) && m_model.FaceCount() > 0;
    if (m_selfColliding)
        buildSelf();
    m_faceBodyPairs.clear();
    if (colliding && (params.Flags & CSimParams::FlagFaceBody) && m_model.FaceCount() > 0) {
        // Moved bodies reset m_sharpTolerance, so this also covers them; bodies at rest keep the
        // list found before.
        if (tolerance != m_sharpTolerance)
            findSharpBodyVertices(bodies, dt, tolerance);
        if (!m_sharp.empty())
            gatherFaceBodyPairs(dt, tolerance, gravity);
    }
    m_lastStepPasses = 0;
    if (colliding)
        m_threads.Run([&](int half) { gatherCandidates(m_halves[half], dt, tolerance, gravity); });
    for (int s = 0; s < subSteps; ++s) {
        if (windy) {
            m_acceleration.assign(count, gravity);
            addWind(m_acceleration, wind);
        }
        // One pass over both halves and the joining constraints; it measures
        // its moves only when another pass may follow.
        auto pass = [&](bool integrating, bool measure) {
            auto run = [this, measure](const std::vector<Projection>& projections) {
                return measure ? solve<true>(projections) : solve<false>(projections);
            };
            double moved[2] = {0, 0};
            // Each half writes only its own vertices, so the two may run side by side. The joining
            // constraints touch both and wait until Run has returned.
            m_threads.Run([&](int half) {
                if (integrating)
                    integrate(m_halves[half], h, gravity, windy);
                moved[half] = run(m_halves[half].inside.projections);
            });
            ++m_lastStepPasses;
            return std::max({moved[0], moved[1], run(m_joining.projections)});
        };
        double largest = pass(true, m_passes > 1);
        // Stops early once no end moved more than the threshold. The last pass does not measure,
        // as nobody would read the result: with 4 passes allowed, the fourth returns 0 and the
        // loop ends.
        for (int k = 1; k < m_passes && largest > converged; ++k)
            largest = pass(false, k + 1 < m_passes);
        sew(h);
        const double t = double(s + 1) / subSteps;
        // Raised before the contacts, so that marks set in this sub-step differ from those of the
        // one before.
        ++m_subStep;
        if (!m_faceBodyPairs.empty())
            pushFacesOffBodyPoints(t, h, tolerance);
        m_threads.Run([&](int half) { finishSubStep(m_halves[half], colliding, t, h, tolerance); });
    }
    // All vertices are checked before the first is written, so a failed step does not leave the
    // model half updated.
    for (size_t v = 0; v < count; ++v)
        if (!finiteVec(m_x[v]) || !finiteVec(m_v[v]) || m_x[v].length() > kRunawayDistance)
            return 1;
    for (size_t v = 0; v < count; ++v) {
        m_x[v].toFloats(m_model.Positions() + v * 3);
        m_v[v].toFloats(m_model.Velocities() + v * 3);
    }
    return m_stuckInside.empty() ? 0 : 2;
}
