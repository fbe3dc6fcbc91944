/*
 * Turns points and curves into thin triangle meshes turned towards the eye: a point becomes a
 * small disk, a curve a ribbon. Both curve builders evaluate a centre line into matching lists of
 * points and widths, then hand these to addRibbon, which widens the line across the view. Control
 * points, knots and widths of all curves lie end to end in shared arrays, so running offsets must
 * move past each curve before the next is read. A flatness, when given, sets how finely a cubic
 * segment or a whole NURBS curve is cut; otherwise fixed counts apply.
 */
#include "dlthinprimitives.h"

#include "dlflatness.h"
#include "dlnurbs.h"
#include "dlprimvars.h"

#include <algorithm>
#include <cmath>

namespace dlthin {

constexpr int kCurveSteps = 8;
constexpr int kPointSides = 12;

// An index past the end of the "width" array falls back to the constant width, then to 1, so a
// short array is no error.
float widthAt(const DlParamList& params, int index)
{
    const DlParam* w = params.find("width");
    if (w && index < int(w->floats.size()))
        return w->floats[index];
    return params.getFloat("constantwidth", 1.0f);
}

// Adds a strip of quads along the polyline, each point widened across the view.
void addRibbon(DlMesh& mesh, const std::vector<DlVec3>& points, const std::vector<float>& widths, const DlVec3& eye)
{
    const int base = int(mesh.P.size());
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        // Central difference inside the line, one-sided at its ends: of three points, the first
        // uses points 1 and 0, the middle one 2 and 0.
        const DlVec3 tangent = points[std::min(i + 1, n - 1)] - points[std::max(i - 1, 0)];
        const DlVec3 view = eye - points[i];
        // Perpendicular to both the line and the view, so the ribbon shows its full width to the
        // eye.
        DlVec3 side = dlNormalize(dlCross(tangent, view)) * (widths[i] * 0.5f);
        mesh.P.push_back(points[i] - side);
        mesh.P.push_back(points[i] + side);
        const DlVec3 facing = dlNormalize(view);
        mesh.N.push_back(facing);
        mesh.N.push_back(facing);
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Point i owns vertices base + 2i and the one after; with base 0, the quad at i = 1
        // becomes triangles 2, 3, 5 and 2, 5, 4.
        const int a = base + 2 * i;
        mesh.addTriangle(a, a + 1, a + 3);
        mesh.addTriangle(a, a + 3, a + 2);
    }
}

// Steps along a piece of curve (t from 0 to 1) so that its chords stray from it by no more
// than the flatness on screen; the fixed count without one.
int steps(DlFlatness* flatness, const std::function<DlVec3(float)>& piece, int fixed, size_t most)
{
    if (!flatness)
        return fixed;
    // The piece ignores its second parameter, so only the count along it matters to the caller.
    int along = fixed, across = 1;
    flatness->gridSize([&](float u, float) { return piece(u); }, along, across);
    flatness->capToQuads(along, across, most);
    return along;
}

// The share of the cap on quads of one of pieces pieces.
size_t share(const DlFlatness* flatness, size_t pieces)
{
    // At least one quad per piece, even when pieces outnumber the cap: 1000 quads over 300 pieces
    // give 3 each. Without a flatness the result goes unused, as steps returns before reading it.
    return flatness ? std::max<size_t>(1, flatness->maxQuads() / std::max<size_t>(1, pieces)) : 1;
}

} // namespace dlthin

DlMesh dlCreatePoints(int npoints, const DlParamList& params, const DlVec3& eye)
{
    DlMesh mesh;
    mesh.facing = DlMesh::Thin;
    const std::vector<DlVec3> P = DlPrimVars(params).positions();
    for (int i = 0; i < npoints && i < int(P.size()); ++i) {
        const DlVec3 view = dlNormalize(eye - P[i]);
        // Crossing the view with a nearly parallel axis would give a vector close to zero, so a
        // view close to the y axis takes x instead.
        const DlVec3 helper = std::fabs(view.y) < 0.9f ? DlVec3(0, 1, 0) : DlVec3(1, 0, 0);
        const float r = dlthin::widthAt(params, i) * 0.5f;
        const DlVec3 a = dlNormalize(dlCross(view, helper)), b = dlNormalize(dlCross(view, a));
        // A small disk facing the eye.
        const int base = int(mesh.P.size());
        for (int k = 0; k < dlthin::kPointSides; ++k) {
            const float angle = 2 * float(M_PI) * k / dlthin::kPointSides;
            mesh.P.push_back(P[i] + (a * std::cos(angle) + b * std::sin(angle)) * r);
            mesh.N.push_back(view);
        }
        // A fan from the first rim vertex, without a centre: 12 sides make 10 triangles.
        for (int k = 1; k + 1 < dlthin::kPointSides; ++k)
            mesh.addTriangle(base, base + k, base + k + 1);
    }
    return mesh;
}

DlMesh dlCreateCurves(const std::string& type, const std::vector<int>& verticesPerCurve, const std::string& wrap,
                      const DlParamList& params, const DlBasis& basis, const DlVec3& eye, std::string* error,
                      DlFlatness* flatness)
{
    DlMesh mesh;
    mesh.facing = DlMesh::Thin;
    const bool cubic = type == "cubic";
    if (!cubic && type != "linear") {
        *error = "unknown curve type \"" + type + "\"";
        return mesh;
    }
    const bool periodic = wrap == "periodic";
    const std::vector<DlVec3> P = DlPrimVars(params).positions();
    int start = 0, varyingStart = 0;
    for (int nv : verticesPerCurve) {
        // Also keeps every index below inside P. A bad curve discards the ribbons already made for
        // earlier ones.
        if (nv < (cubic ? 4 : 2) || start + nv > int(P.size())) {
            *error = "not enough points for a curve";
            return DlMesh();
        }
        // With a step of 3, an open cubic of 7 points has (7 - 4) / 3 + 1 = 2 segments, a periodic
        // one of 6 points also 2.
        const int segments = cubic ? (periodic ? nv / basis.step : (nv - 4) / basis.step + 1) : (periodic ? nv : nv - 1);
        // The remainder by nv only matters for periodic curves, whose last segments reach back to
        // the first points.
        const auto at = [&](int s, float t) {
            if (!cubic)
                return P[start + s % nv] * (1 - t) + P[start + (s + 1) % nv] * t;
            const float T[4] = {t * t * t, t * t, t, 1};
            DlVec3 p;
            for (int c = 0; c < 4; ++c) {
                const float w = T[0] * basis.m[0][c] + T[1] * basis.m[1][c] + T[2] * basis.m[2][c] + T[3] * basis.m[3][c];
                p += P[start + (s * basis.step + c) % nv] * w;
            }
            return p;
        };
        std::vector<DlVec3> points;
        std::vector<float> widths;
        for (int s = 0; s < segments; ++s) {
            const int steps =
                cubic ? dlthin::steps(
                            flatness, [&](float t) { return at(s, t); }, dlthin::kCurveSteps, dlthin::share(flatness, P.size()))
                      : 1;
            // Later segments skip k = 0, where the previous segment's end already stands: two
            // segments of 8 steps give 17 points.
            for (int k = (s == 0 ? 0 : 1); k <= steps; ++k) {
                const float t = float(k) / steps;
                points.push_back(at(s, t));
                // Varying widths: one per segment end.
                const float w0 = dlthin::widthAt(params, varyingStart + s);
                const float w1 = dlthin::widthAt(params, varyingStart + s + 1);
                widths.push_back(w0 * (1 - t) + w1 * t);
            }
        }
        dlthin::addRibbon(mesh, points, widths, eye);
        start += nv;
        varyingStart += periodic ? segments : segments + 1;
    }
    return mesh;
}

DlMesh dlCreateNuCurves(const std::vector<int>& verticesPerCurve, const std::vector<int>& orders, const float* knots,
                        const float* min, const float* max, const DlParamList& params, const DlVec3& eye, std::string* error,
                        DlFlatness* flatness)
{
    DlMesh mesh;
    mesh.facing = DlMesh::Thin;
    const std::vector<float> cp = dlnurbs::homogeneousPoints(params);
    size_t start = 0, knotStart = 0;
    int varyingStart = 0;
    for (size_t c = 0; c < verticesPerCurve.size(); ++c) {
        const int n = verticesPerCurve[c], order = orders[c];
        const float* knot = knots + knotStart;
        // The order is checked before the knots are examined. The caller must supply an order, min
        // and max per curve, and n + order knots for each.
        if (order < 2 || n < order || 4 * (start + size_t(n)) > cp.size() || !dlnurbs::knotsValid(n, order, knot)) {
            *error = "inconsistent orders, counts, knots or points";
            return DlMesh();
        }
        // The curve is defined from knot order - 1 to knot n.
        const float lo = std::max(min[c], knot[order - 1]), hi = std::min(max[c], knot[n]);
        // Negated so that a NaN bound fails too.
        if (!(lo <= hi)) {
            *error = "the parameter range lies outside the knots";
            return DlMesh();
        }
        // Maps u from 0 to 1 onto lo to hi, sums the homogeneous points by their basis weights,
        // then divides by w unless it is zero.
        const auto at = [&](float u) {
            const std::vector<float> b = dlnurbs::basis(n, order, knot, lo + (hi - lo) * u);
            float x = 0, y = 0, z = 0, w = 0;
            for (int i = 0; i < n; ++i) {
                const float* p = &cp[4 * (start + size_t(i))];
                x += b[size_t(i)] * p[0], y += b[size_t(i)] * p[1], z += b[size_t(i)] * p[2], w += b[size_t(i)] * p[3];
            }
            return w != 0 ? DlVec3(x / w, y / w, z / w) : DlVec3(x, y, z);
        };
        const int spans = n - order + 1;
        const int steps =
            dlthin::steps(flatness, at, spans * dlthin::kCurveSteps, dlthin::share(flatness, verticesPerCurve.size()));
        std::vector<DlVec3> points;
        std::vector<float> widths;
        for (int s = 0; s <= steps; ++s) {
            points.push_back(at(float(s) / float(steps)));
            // Varying widths: one per span end.
            const float along = float(s) / float(steps) * float(spans);
            // At the last step along equals spans; the clamp keeps the last span with f = 1, which
            // picks its end width. Widths are spread evenly over lo to hi, not placed at the
            // knots.
            const int span = std::min(int(along), spans - 1);
            const float f = along - float(span);
            widths.push_back(dlthin::widthAt(params, varyingStart + span) * (1 - f) +
                             dlthin::widthAt(params, varyingStart + span + 1) * f);
        }
        dlthin::addRibbon(mesh, points, widths, eye);
        start += size_t(n);
        knotStart += size_t(n + order);
        varyingStart += spans + 1;
    }
    return mesh;
}
