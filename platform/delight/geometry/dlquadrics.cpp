/*
 * Describes each quadric as a function of (u, v), where u sweeps around z and v runs along the
 * profile, and dices it into a mesh. Most shapes supply just a radius and height profile to swept,
 * which adds the rotation; the hyperboloid rotates a line itself. The mesh keeps its surface
 * function, so dlDiceQuadricAgain can dice the same shape on another grid. Because the function
 * outlives the call that made it, the lambdas capture by value.
 */
#include "dlquadrics.h"

#include "dlgrid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace dlquadric {

constexpr float kDegrees = float(M_PI / 180.0);

int sweepSteps(float thetamax)
{
    // 96 steps for a full turn and 24 for 90 degrees; 10 degrees would give 3 and is raised to 4.
    // The sign of the sweep does not matter.
    return std::max(4, int(std::ceil(96 * std::fabs(thetamax) / 360.0f)));
}

// A quadric diced on the grid the flatness asks for, keeping its surface.
DlMesh diced(const DlSurfaceFunction& surface, int nu, int nv, const DlParamList& params, DlFlatness* flatness)
{
    // Replaces the default counts before dicing. The flatness is not passed on to dlDiceGrid, so
    // the counts stored with the mesh are the ones asked for there.
    if (flatness)
        flatness->gridSize(surface, nu, nv);
    DlMesh mesh = dlDiceGrid(surface, nu, nv, params);
    mesh.grid = std::make_shared<const DlMeshGrid>(DlMeshGrid{surface, nu, nv});
    return mesh;
}

// A surface of revolution about z: `profile` gives the radius and height at v,
// swept over thetamax degrees and diced nv times along v.
template <class Profile>
DlMesh swept(float thetamax, int nv, const Profile& profile, const DlParamList& params, DlFlatness* flatness)
{
    const float tmax = thetamax * kDegrees;
    return diced(
        [=](float u, float v) {
            const float phi = u * tmax;
            const auto [r, z] = profile(v);
            return DlVec3(r * std::cos(phi), r * std::sin(phi), z);
        },
        sweepSteps(thetamax), nv, params, flatness);
}

} // namespace dlquadric

DlMesh dlDiceQuadricAgain(const DlMesh& mesh, int nu, int nv)
{
    // Without a stored surface the mesh comes back unchanged, whatever counts were asked for.
    if (!mesh.grid)
        return mesh;
    DlMesh again = dlquadric::diced(mesh.grid->surface, nu, nv, DlParamList(), nullptr);
    // The new dicing gets an empty parameter list, so colour and opacity are carried over by
    // giving every new vertex the first old value.
    if (!mesh.Cs.empty())
        again.Cs.assign(again.P.size(), mesh.Cs.front());
    if (!mesh.Os.empty())
        again.Os.assign(again.P.size(), mesh.Os.front());
    return again;
}

DlMesh dlCreateSphere(float radius, float zmin, float zmax, float thetamax, const DlParamList& params, DlFlatness* flatness)
{
    const float r = std::fabs(radius);
    // A zero radius would be divided by below.
    if (r <= 0)
        return DlMesh();
    // Latitudes use the absolute radius and the ordered heights; the clamp keeps asin in its
    // domain. Radius 1 with heights -0.5 and 0.5 spans -30 to 30 degrees, and a height of -2 ends
    // at the pole.
    const float lat0 = std::asin(std::clamp(std::min(zmin, zmax) / r, -1.0f, 1.0f));
    const float lat1 = std::asin(std::clamp(std::max(zmin, zmax) / r, -1.0f, 1.0f));
    return dlquadric::swept(
        thetamax, 48,
        [=](float v) {
            const float lat = lat0 + v * (lat1 - lat0);
            // The signed radius is used here, so a negative one mirrors the points through the
            // centre.
            return std::pair(radius * std::cos(lat), radius * std::sin(lat));
        },
        params, flatness);
}

DlMesh dlCreateCylinder(float radius, float zmin, float zmax, float thetamax, const DlParamList& params, DlFlatness* flatness)
{
    // The profile is straight, so one step along v is exact.
    return dlquadric::swept(
        thetamax, 1, [=](float v) { return std::pair(radius, zmin + v * (zmax - zmin)); }, params, flatness);
}

DlMesh dlCreateCone(float height, float radius, float thetamax, const DlParamList& params, DlFlatness* flatness)
{
    return dlquadric::swept(
        thetamax, 8, [=](float v) { return std::pair(radius * (1 - v), v * height); }, params, flatness);
}

DlMesh dlCreateDisk(float height, float radius, float thetamax, const DlParamList& params, DlFlatness* flatness)
{
    // The height stays fixed while the radius shrinks, so v = 0 is the rim and v = 1 the centre.
    return dlquadric::swept(
        thetamax, 1, [=](float v) { return std::pair(radius * (1 - v), height); }, params, flatness);
}

DlMesh dlCreateTorus(float majorRadius, float minorRadius, float phimin, float phimax, float thetamax, const DlParamList& params,
                     DlFlatness* flatness)
{
    const float p0 = phimin * dlquadric::kDegrees, p1 = phimax * dlquadric::kDegrees;
    return dlquadric::swept(
        thetamax, 32,
        [=](float v) {
            const float phi = p0 + v * (p1 - p0);
            // Radii 2 and 0.5 at phi = 90 degrees give a point 2 from the axis at height 0.5.
            return std::pair(majorRadius + minorRadius * std::cos(phi), minorRadius * std::sin(phi));
        },
        params, flatness);
}

DlMesh dlCreateParaboloid(float rmax, float zmin, float zmax, float thetamax, const DlParamList& params, DlFlatness* flatness)
{
    if (zmax == 0)
        return DlMesh();
    return dlquadric::swept(
        thetamax, 16,
        [=](float v) {
            const float z = zmin + v * (zmax - zmin);
            // With rmax 2 and zmax 4, height 1 has radius 2 * sqrt(1 / 4) = 1. Heights on the
            // other side of zero from zmax get radius 0 instead of a negative root.
            return std::pair(rmax * std::sqrt(std::max(0.0f, z / zmax)), z);
        },
        params, flatness);
}

DlMesh dlCreateHyperboloid(const float point1[3], const float point2[3], float thetamax, const DlParamList& params,
                           DlFlatness* flatness)
{
    const float tmax = thetamax * dlquadric::kDegrees;
    const DlVec3 a(point1[0], point1[1], point1[2]), b(point2[0], point2[1], point2[2]);
    return dlquadric::diced(
        [=](float u, float v) {
            const float phi = u * tmax, c = std::cos(phi), s = std::sin(phi);
            // The point on the line is found first and then turned about z. From (1, 0, 0) to (0,
            // 1, 1) the middle is (0.5, 0.5, 0.5), about 0.71 from the axis, which forms the
            // waist.
            const DlVec3 p = a + (b - a) * v;
            return DlVec3(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
        },
        dlquadric::sweepSteps(thetamax), 16, params, flatness);
}
