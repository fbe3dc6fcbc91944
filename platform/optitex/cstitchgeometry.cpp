/*
 * Builds the triangles that show stitches and buttons and stores them in the mesh passed in. Both
 * builders collect positions, normals, UVs and faces in parallel lists and hand them to `setMesh`,
 * which converts them to floats. A ribbon is derived from the model's current positions and
 * normals, so it must be built again once these change.
 */
#include "cstitchgeometry.h"

#include "cclothmodel.h"
#include "cvec3.h"

#include <cmath>

namespace {

CVec3 vertexOf(const CClothModel& model, uint32_t index)
{
    return CVec3::fromFloats(model.Positions() + size_t(index) * 3);
}

// Any unit vector at right angles to n.
CVec3 perpendicular(const CVec3& n)
{
    // An axis nearly parallel to n would give a cross product close to zero. For n = (1, 0, 0) the
    // Y axis is taken and the result is (0, 0, 1).
    const CVec3 axis = std::fabs(n.x) < 0.9 ? CVec3(1, 0, 0) : CVec3(0, 1, 0);
    return n.cross(axis).normalized();
}

void setMesh(CMesh3d& mesh, const std::vector<CVec3>& positions, const std::vector<CVec3>& normals, std::vector<float> uvs,
             std::vector<int> faces)
{
    std::vector<float> xyz, nxyz;
    for (size_t k = 0; k < positions.size(); ++k) {
        xyz.insert(xyz.end(), {float(positions[k].x), float(positions[k].y), float(positions[k].z)});
        nxyz.insert(nxyz.end(), {float(normals[k].x), float(normals[k].y), float(normals[k].z)});
    }
    mesh.SetPositions(std::move(xyz));
    const int faceCount = int(faces.size() / 3);
    // There is one UV per vertex, so the UV faces use the same indices; the copy must be made
    // before `faces` is moved away.
    std::vector<int> uvFaces = faces;
    mesh.SetFaces(std::move(faces), faceCount, std::move(uvFaces));
    mesh.SetUVPoints(std::move(uvs));
    mesh.SetNormals(std::move(nxyz));
    if (mesh.TextureEntries().empty())
        mesh.TextureEntries().emplace_back();
}

} // namespace

void CStitchGeometry::BuildRibbon(const CClothModel& model, CMesh3d& stitch)
{
    const CStitchPointList& list = stitch.StitchPoints();
    const int pairs = list.PairCount();
    std::vector<CVec3> centres, normals;
    const int vertexCount = model.VertexCount();
    auto valid = [vertexCount](uint32_t v) { return v < uint32_t(vertexCount); };
    // Six points give three pairs, 0-3, 1-4 and 2-5, and three centres. Two points give one pair,
    // which would be a single centre, so the ribbon runs from the first point to the second
    // instead.
    const int count = pairs > 1 ? pairs : int(list.points.size());
    for (int k = 0; k < count; ++k) {
        const uint32_t a = list.points[size_t(k)].vertex;
        const uint32_t b = pairs > 1 ? list.points[size_t(k + pairs)].vertex : a;
        // A pair with an index outside the model is dropped, and the ribbon joins its neighbours
        // directly.
        if (!valid(a) || !valid(b))
            continue;
        centres.push_back((vertexOf(model, a) + vertexOf(model, b)) * 0.5);
        const float* n = model.Normals() ? model.Normals() + size_t(a) * 3 : nullptr;
        normals.push_back(n ? CVec3::fromFloats(n) : CVec3(0, 0, 1));
    }
    std::vector<CVec3> positions, vertexNormals;
    std::vector<float> uvs;
    std::vector<int> faces;
    const size_t m = centres.size();
    for (size_t k = 0; k < m; ++k) {
        // The direction comes from the neighbours on both sides; at the ends the index is clamped,
        // so the first centre uses just the second and itself.
        const CVec3 tangent = (centres[std::min(k + 1, m - 1)] - centres[k > 0 ? k - 1 : 0]).normalized();
        CVec3 side = normals[k].cross(tangent).normalized();
        // Zero when the centres coincide, when there is a single centre, or when the tangent runs
        // along the normal.
        if (side.length() == 0)
            side = perpendicular(normals[k]);
        for (int edge = 0; edge < 2; ++edge) {
            positions.push_back(centres[k] + side * (kRibbonWidth * (edge ? 0.5 : -0.5)));
            vertexNormals.push_back(normals[k]);
            uvs.insert(uvs.end(), {m > 1 ? float(k) / float(m - 1) : 0.0f, float(edge)});
        }
        if (k + 1 < m) {
            const int base = int(k) * 2;
            // Centre k owns vertices 2k and 2k + 1, so the first quad is (0, 2, 1) and (1, 2, 3).
            // This winding faces the way of the normal.
            faces.insert(faces.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }
    setMesh(stitch, positions, vertexNormals, std::move(uvs), std::move(faces));
}

void CStitchGeometry::BuildButton(CMesh3d& button, const double centre[3], const double normal[3], double diameter)
{
    const CVec3 n = CVec3(normal[0], normal[1], normal[2]).normalized();
    // A normal without length falls back to Z, so the button still gets an area.
    const CVec3 up = n.length() > 0 ? n : CVec3(0, 0, 1);
    const CVec3 u = perpendicular(up);
    // u, w and up are right-handed, so the corners run counter-clockwise seen from above the
    // button.
    const CVec3 w = up.cross(u);
    const CVec3 c = CVec3(centre[0], centre[1], centre[2]) + up * kButtonLift;
    std::vector<CVec3> positions, normals;
    std::vector<float> uvs;
    std::vector<int> faces;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < kButtonSides; ++k) {
        const double angle = 2 * pi * k / kButtonSides;
        positions.push_back(c + u * (0.5 * diameter * std::cos(angle)) + w * (0.5 * diameter * std::sin(angle)));
        normals.push_back(up);
        uvs.insert(uvs.end(), {float(0.5 + 0.5 * std::cos(angle)), float(0.5 + 0.5 * std::sin(angle))});
        // The fan starts with the third corner: eight sides give six triangles, (0, 1, 2) to (0,
        // 6, 7).
        if (k >= 2)
            faces.insert(faces.end(), {0, k - 1, k});
    }
    setMesh(button, positions, normals, std::move(uvs), std::move(faces));
}
