#include "cclothsolver.h"

#include "cclothmodel.h"
#include "cshape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The closest point to p on triangle (a, b, c).
CVec3 closestOnTriangle(const CVec3& p, const CVec3& a, const CVec3& b, const CVec3& c)
{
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
    const double denom = 1.0 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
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
    std::stable_sort(order.begin(), order.end(), [&](size_t l, size_t r) { return colour[l] < colour[r]; });
    std::vector<CClothSolver::Constraint> sorted;
    sorted.reserve(constraints.size());
    for (size_t k : order)
        sorted.push_back(constraints[k]);
    constraints = std::move(sorted);
}

} // namespace

CClothSolver::CClothSolver(CClothModel& model) : m_model(model)
{
    buildMasses();
    buildEdges();
    buildStitches();
}

void CClothSolver::buildMasses()
{
    const size_t count = size_t(m_model.VertexCount());
    std::vector<double> mass(count, 0.0), damping(count, 0.0), friction(count, 0.0), faces(count, 0.0);
    const auto params = faceParams(m_model);
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        const double area = 0.5 * (restPoint(m_model, c[1]) - restPoint(m_model, c[0]))
                                      .cross(restPoint(m_model, c[2]) - restPoint(m_model, c[0]))
                                      .length();
        for (int k = 0; k < 3; ++k) {
            const size_t v = size_t(c[k]);
            mass[v] += params[size_t(f)]->SquareUnitMass * area / 3.0;
            damping[v] += params[size_t(f)]->SpringDamping;
            friction[v] += params[size_t(f)]->Friction;
            faces[v] += 1;
        }
    }
    const auto& bytes = m_model.VertexBytes();
    m_inverseMass.assign(count, 0.0);
    m_damping.assign(count, 0.0);
    m_friction.assign(count, 0.0);
    for (size_t v = 0; v < count; ++v) {
        const bool pinned = v < bytes.size() && (bytes[v] & CClothModel::VertexPinned);
        m_inverseMass[v] = (pinned || mass[v] <= 0) ? 0.0 : 1.0 / mass[v];
        if (faces[v] > 0) {
            m_damping[v] = std::clamp(damping[v] / faces[v], 0.0, 1.0);
            m_friction[v] = std::max(friction[v] / faces[v], 0.0);
        }
    }
}

void CClothSolver::buildEdges()
{
    const auto params = faceParams(m_model);
    struct EdgeUse {
        int face;
        int opposite;
        int count;
        int otherOpposite;
    };
    std::map<std::pair<int, int>, EdgeUse> edges;
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        for (int k = 0; k < 3; ++k) {
            const int a = c[k], b = c[(k + 1) % 3], o = c[(k + 2) % 3];
            auto [it, fresh] = edges.try_emplace({std::min(a, b), std::max(a, b)}, EdgeUse{f, o, 1, -1});
            if (!fresh && ++it->second.count == 2)
                it->second.otherOpposite = o;
        }
    }
    for (const auto& [ends, use] : edges) {
        const CSimParams& p = *params[size_t(use.face)];
        double c2 = 1.0;
        if (const int* uv = m_model.UVFace(use.face)) {
            const int* corners = m_model.Face(use.face);
            auto uvOf = [&](int vertex) {
                for (int k = 0; k < 3; ++k)
                    if (corners[k] == vertex)
                        return m_model.UVPoints() + size_t(uv[k]) * 2;
                return m_model.UVPoints() + size_t(uv[0]) * 2;
            };
            const float* ua = uvOf(ends.first);
            const float* ub = uvOf(ends.second);
            const double du = double(ub[0]) - ua[0], dv = double(ub[1]) - ua[1];
            if (du * du + dv * dv > 0)
                c2 = du * du / (du * du + dv * dv);
        }
        const double s2 = 1.0 - c2;
        const double stiffness = p.SpringConstX * c2 * c2 + p.SpringConstY * s2 * s2 + 2.0 * c2 * s2 * p.Shear;
        const double shrink = 1.0 - (double(p.ShrinkX) * c2 + double(p.ShrinkY) * s2);
        const double rest = (restPoint(m_model, ends.first) - restPoint(m_model, ends.second)).length() * shrink;
        m_stretch.push_back({ends.first, ends.second, std::max(rest, 0.0), stiffness > 0 ? 1.0 / stiffness : 1e30});
        if (use.count == 2 && use.opposite != use.otherOpposite) {
            const double bend = p.BendSpringConst;
            const double bendRest = (restPoint(m_model, use.opposite) - restPoint(m_model, use.otherOpposite)).length();
            m_bend.push_back({use.opposite, use.otherOpposite, bendRest, bend > 0 ? 1.0 / bend : 1e30});
        }
    }
    orderIndependent(m_stretch, size_t(m_model.VertexCount()));
    orderIndependent(m_bend, size_t(m_model.VertexCount()));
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
            const uint32_t a = list.points[size_t(k)].vertex, b = list.points[size_t(k + pairs)].vertex;
            if (a < count && b < count && a != b)
                m_stitches.emplace_back(int(a), int(b));
        }
    }
}

bool CClothSolver::paramsFinite() const
{
    if (!m_model.Params().IsFinite())
        return false;
    for (int s = 0; s < m_model.SubShapeCount(); ++s)
        if (const CMesh3d* mesh = m_model.SubShape(s)->Mesh(); mesh && !mesh->Params().IsFinite())
            return false;
    return true;
}

void CClothSolver::buildBodies(const std::vector<const CMesh3d*>& bodies, double dt)
{
    std::vector<CTriangleGrid::Triangle>& triangles = m_bodies.Triangles();
    triangles.clear();
    for (const CMesh3d* body : bodies)
        for (int f = 0; f < body->FaceCount(); ++f) {
            const int* c = body->Face(f);
            CTriangleGrid::Triangle& tri = triangles.emplace_back();
            for (int k = 0; k < 3; ++k) {
                tri.corner[k] = CVec3::fromFloats(body->Positions() + size_t(c[k]) * 3);
                const CVec3 v = CVec3::fromFloats(body->Velocities() + size_t(c[k]) * 3);
                tri.motion[k] = v * dt;
                tri.velocity += v * (1.0 / 3.0);
            }
        }
    m_bodies.Build(double(m_model.Params().CollisionTolerance));
}

void CClothSolver::addWind(std::vector<CVec3>& acceleration) const
{
    const CSimParams& p = m_model.Params();
    const CVec3 wind = CVec3(p.WindDirection[0], p.WindDirection[1], p.WindDirection[2]).normalized() * double(p.WindSpeed);
    if (wind.length() == 0)
        return;
    for (int f = 0; f < m_model.FaceCount(); ++f) {
        const int* c = m_model.Face(f);
        const CVec3 areaNormal = (m_x[size_t(c[1])] - m_x[size_t(c[0])]).cross(m_x[size_t(c[2])] - m_x[size_t(c[0])]);
        const double twiceArea = areaNormal.length();
        if (twiceArea == 0)
            continue;
        const CVec3 n = areaNormal * (1.0 / twiceArea);
        const CVec3 relative = wind - (m_v[size_t(c[0])] + m_v[size_t(c[1])] + m_v[size_t(c[2])]) * (1.0 / 3.0);
        const double normalSpeed = relative.dot(n);
        const CVec3 force = n * (0.5 * kAirDensity * 0.5 * twiceArea * normalSpeed * std::fabs(normalSpeed));
        for (int k = 0; k < 3; ++k)
            acceleration[size_t(c[k])] += force * (m_inverseMass[size_t(c[k])] / 3.0);
    }
}

void CClothSolver::prepare(const std::vector<Constraint>& constraints, double h, std::vector<Projection>& projections) const
{
    const double h2 = h * h;
    projections.resize(constraints.size());
    for (size_t k = 0; k < constraints.size(); ++k) {
        const Constraint& c = constraints[k];
        const double w = m_inverseMass[size_t(c.a)] + m_inverseMass[size_t(c.b)] + c.compliance / h2;
        projections[k] = {c.a, c.b, c.rest, w > 0 ? m_inverseMass[size_t(c.a)] / w : 0.0,
                          w > 0 ? m_inverseMass[size_t(c.b)] / w : 0.0};
    }
}

void CClothSolver::solve(const std::vector<Projection>& projections)
{
    for (const Projection& c : projections) {
        CVec3& a = m_p[size_t(c.a)];
        CVec3& b = m_p[size_t(c.b)];
        const CVec3 d = a - b;
        const double length = d.length();
        if (length == 0)
            continue;
        const CVec3 correction = d * ((length - c.rest) / length);
        a -= correction * c.shareA;
        b += correction * c.shareB;
    }
}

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

void CClothSolver::collide(int vertex, double t, double h, double tolerance)
{
    CVec3& p = m_p[size_t(vertex)];
    const CVec3& x = m_x[size_t(vertex)];
    const double travel = (p - x).length();
    if (!finiteVec(p) || travel > kRunawayDistance)
        return;
    const double reach = tolerance + travel;
    const CVec3 lo(std::min(p.x, x.x) - tolerance, std::min(p.y, x.y) - tolerance, std::min(p.z, x.z) - tolerance);
    const CVec3 hi(std::max(p.x, x.x) + tolerance, std::max(p.y, x.y) + tolerance, std::max(p.z, x.z) + tolerance);
    int best = -1;
    double bestDistance = reach;
    CVec3 bestPoint;
    m_bodies.Query(lo, hi, [&](int index) {
        if (m_bodies.BoxDistanceSquared(index, p) >= bestDistance * bestDistance)
            return;
        const CTriangleGrid::Triangle& tri = m_bodies.At(index);
        const CVec3 c = closestOnTriangle(p, tri.At(0, t), tri.At(1, t), tri.At(2, t));
        const double distance = (p - c).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
            bestPoint = c;
        }
    });
    if (best < 0)
        return;
    const CTriangleGrid::Triangle& tri = m_bodies.At(best);
    const CVec3 n = (tri.At(1, t) - tri.At(0, t)).cross(tri.At(2, t) - tri.At(0, t)).normalized();
    if (n.length() == 0)
        return;
    const double before = (x - bestPoint).dot(n);
    const double depth = tolerance - (p - bestPoint).dot(n);
    if (before < -tolerance || depth <= 0)
        return;
    p += n * depth;
    const CVec3 relative = (p - x) - tri.velocity * h;
    const CVec3 tangent = relative - n * relative.dot(n);
    const double slide = tangent.length();
    if (slide > 0)
        p -= tangent * std::min(1.0, m_friction[size_t(vertex)] * depth / slide);
}

int CClothSolver::Step(double dt, const std::vector<const CMesh3d*>& bodies)
{
    const size_t count = size_t(m_model.VertexCount());
    if (count == 0)
        return 3;
    if (!std::isfinite(dt) || dt <= 0 || !paramsFinite())
        return 1;
    const int subSteps = int(std::clamp(std::ceil(dt / kMaxSubStep), 1.0, double(kMaxSubSteps)));
    const double h = dt / subSteps;
    const CSimParams& params = m_model.Params();
    const double tolerance = std::max(double(params.CollisionTolerance), 0.0);
    buildBodies(bodies, dt);
    prepare(m_stretch, h, m_stretchProjections);
    prepare(m_bend, h, m_bendProjections);

    m_x.resize(count);
    m_v.resize(count);
    m_p.resize(count);
    for (size_t v = 0; v < count; ++v) {
        m_x[v] = CVec3::fromFloats(m_model.Positions() + v * 3);
        m_v[v] = CVec3::fromFloats(m_model.Velocities() + v * 3);
    }
    const CVec3 gravity(0, params.Gravity, 0);
    std::vector<double> keep(count);
    for (size_t v = 0; v < count; ++v)
        keep[v] = std::pow(1.0 - m_damping[v], h / 0.01);
    std::vector<CVec3> acceleration(count);
    for (int s = 0; s < subSteps; ++s) {
        std::fill(acceleration.begin(), acceleration.end(), gravity);
        addWind(acceleration);
        for (size_t v = 0; v < count; ++v) {
            if (m_inverseMass[v] > 0)
                m_v[v] += acceleration[v] * h;
            else
                m_v[v] = CVec3();
            m_p[v] = m_x[v] + m_v[v] * h;
        }
        for (int pass = 0; pass < kConstraintPasses; ++pass) {
            solve(m_stretchProjections);
            solve(m_bendProjections);
        }
        sew(h);
        if (!m_bodies.IsEmpty()) {
            const double t = double(s + 1) / subSteps;
            for (size_t v = 0; v < count; ++v)
                if (m_inverseMass[v] > 0)
                    collide(int(v), t, h, tolerance);
        }
        for (size_t v = 0; v < count; ++v) {
            m_v[v] = (m_p[v] - m_x[v]) * (keep[v] / h);
            m_x[v] = m_p[v];
        }
    }
    for (size_t v = 0; v < count; ++v)
        if (!finiteVec(m_x[v]) || !finiteVec(m_v[v]) || m_x[v].length() > kRunawayDistance)
            return 1;
    for (size_t v = 0; v < count; ++v) {
        m_x[v].toFloats(m_model.Positions() + v * 3);
        m_v[v].toFloats(m_model.Velocities() + v * 3);
    }
    return 0;
}
