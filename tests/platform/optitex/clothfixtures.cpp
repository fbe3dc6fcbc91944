/*
 * Builds simple cloth grids and collision spheres inside a scene graph, and measures the state of
 * a cloth or mesh for tests to compare. The builders compute points and triangle indices, hand
 * them to a new shape's model or mesh, finalize it and then add the shape to the graph. The
 * measuring functions take const references and change nothing; those for stretch and energy use
 * the rest positions as their reference.
 */
#include "clothfixtures.h"

#include "cclothmodel.h"
#include "cscenegraph3d.h"
#include "cshape.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace clothfixtures {

// Makes (cells + 1) squared vertices, row by row with x running fastest, so 2 cells give 9
// vertices and 8 triangles. cells must be at least 1, since it is a divisor. A horizontal sheet
// extends along +z from the origin, the other kind hangs down along -y.
CClothModel* addCloth(CSceneGraph3d& graph, const std::string& name, int cells, double side, const double origin[3], Plane plane)
{
    auto* shape = new CShape(&graph);
    CClothModel* model = shape->CreateModel();
    shape->SetName(name);
    std::vector<float> xyz, uv;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const double a = side * i / cells, b = side * j / cells;
            if (plane == Plane::Horizontal)
                xyz.insert(xyz.end(), {float(origin[0] + a), float(origin[1]), float(origin[2] + b)});
            else
                xyz.insert(xyz.end(), {float(origin[0] + a), float(origin[1] - b), float(origin[2])});
            uv.insert(uv.end(), {float(i) / float(cells), float(j) / float(cells)});
        }
    std::vector<int> faces;
    const int row = cells + 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const int v = j * row + i;
            // With 2 cells, v = 3 gives the triangles 3, 6, 4 and 4, 6, 7. This winding makes the
            // normals point to +y on a horizontal sheet and to +z on a hanging one.
            faces.insert(faces.end(), {v, v + row, v + 1, v + 1, v + row, v + row + 1});
        }
    model->SetPositions(std::move(xyz));
    model->SetParticles(model->VertexCount());
    const int faceCount = int(faces.size() / 3);
    // The copy and the face count must be taken before faces is moved from. Points and UVs are
    // laid out in the same order, so the same indices serve both.
    std::vector<int> uvFaces = faces;
    model->SetFaces(std::move(faces), faceCount, std::move(uvFaces));
    model->SetUVPoints(std::move(uv));
    model->Finalize();
    model->SetVertexBytes(nullptr, 0);
    model->SetRun(true);
    graph.AddShape(shape);
    graph.RegisterModel(model);
    return model;
}

// Places stacks + 1 rings of slices points from the top pole to the bottom one. Each pole is a
// full ring of points that coincide, which keeps the index arithmetic the same for every ring.
CMesh3d* addSphere(CSceneGraph3d& graph, const std::string& name, double radius, const double centre[3], int stacks, int slices)
{
    auto* shape = new CShape(&graph);
    CMesh3d* mesh = shape->CreateMesh();
    shape->SetName(name);
    const double pi = std::acos(-1.0);
    std::vector<float> xyz;
    for (int s = 0; s <= stacks; ++s)
        for (int l = 0; l < slices; ++l) {
            const double theta = pi * s / stacks, phi = 2 * pi * l / slices;
            xyz.insert(xyz.end(),
                       {float(centre[0] + radius * std::sin(theta) * std::cos(phi)), float(centre[1] + radius * std::cos(theta)),
                        float(centre[2] + radius * std::sin(theta) * std::sin(phi))});
        }
    std::vector<int> faces;
    for (int s = 0; s < stacks; ++s)
        for (int l = 0; l < slices; ++l) {
            // The modulo closes the ring: with 6 slices, the last point's neighbour is the first
            // point of the same ring.
            const int a = s * slices + l, b = s * slices + (l + 1) % slices;
            const int c = a + slices, d = b + slices;
            // At the top pole a and b coincide, and at the bottom one c and d do, so the triangle
            // that would have no area is left out there.
            if (s > 0)
                faces.insert(faces.end(), {a, b, c});
            if (s + 1 < stacks)
                faces.insert(faces.end(), {b, d, c});
        }
    mesh->SetPositions(std::move(xyz));
    const int faceCount = int(faces.size() / 3);
    mesh->SetFaces(std::move(faces), faceCount, {});
    mesh->Finalize();
    mesh->SetCollide(true);
    graph.AddShape(shape);
    return mesh;
}

// Flat facets cut inside the true sphere, so this gives a radius that stays within them. Radius 10
// with 4 stacks and 6 slices gives 10 * 0.707 * 0.866, about 6.12.
double innerRadius(double radius, int stacks, int slices)
{
    const double pi = std::acos(-1.0);
    return radius * std::cos(pi / stacks) * std::cos(pi / slices);
}

std::vector<double> edgeStretch(const CClothModel& model)
{
    // Neighbouring faces share edges, so each is keyed with its smaller index first and counted
    // once. A single cell has 6 triangle sides but 5 edges.
    std::set<std::pair<int, int>> edges;
    for (int f = 0; f < model.FaceCount(); ++f)
        for (int k = 0; k < 3; ++k) {
            const int a = model.Face(f)[k], b = model.Face(f)[(k + 1) % 3];
            edges.insert({std::min(a, b), std::max(a, b)});
        }
    auto length = [](const float* p, int a, int b) {
        const double dx = p[a * 3] - p[b * 3], dy = p[a * 3 + 1] - p[b * 3 + 1], dz = p[a * 3 + 2] - p[b * 3 + 2];
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    std::vector<double> ratios;
    for (const auto& [a, b] : edges)
        ratios.push_back(length(model.Positions(), a, b) / length(model.RestPositions().data(), a, b));
    return ratios;
}

double stretchPercentile(const CClothModel& model, double share)
{
    std::vector<double> ratios = edgeStretch(model);
    if (ratios.empty())
        return 1.0;
    // With 5 ratios, a share of 0.5 picks index 2, the median. A share of 1 would give index 5 and
    // is held to 4, the largest ratio.
    const size_t at = std::min(ratios.size() - 1, size_t(share * double(ratios.size())));
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(at), ratios.end());
    return ratios[at];
}

int verticesWithin(const CMesh3d& mesh, const double centre[3], double radius)
{
    int inside = 0;
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const float* p = mesh.Positions() + v * 3;
        // A vertex exactly at the radius doesn't count as inside.
        inside += std::hypot(p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]) < radius ? 1 : 0;
    }
    return inside;
}

double kineticEnergy(const CClothModel& model)
{
    // Vertex masses as the solver takes them: a third of each face's mass.
    std::vector<double> mass(size_t(model.VertexCount()), 0.0);
    // Mass comes from the rest shape, so stretching the cloth doesn't change it.
    const float* r = model.RestPositions().data();
    for (int f = 0; f < model.FaceCount(); ++f) {
        const int* c = model.Face(f);
        double e1[3], e2[3];
        for (int k = 0; k < 3; ++k) {
            e1[k] = r[c[1] * 3 + k] - r[c[0] * 3 + k];
            e2[k] = r[c[2] * 3 + k] - r[c[0] * 3 + k];
        }
        const double cx = e1[1] * e2[2] - e1[2] * e2[1], cy = e1[2] * e2[0] - e1[0] * e2[2], cz = e1[0] * e2[1] - e1[1] * e2[0];
        // Half the length of the two edges' cross product is the triangle's area: legs of 10 at a
        // right angle give 50.
        const double area = 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        for (int k = 0; k < 3; ++k)
            mass[size_t(c[k])] += model.Params().SquareUnitMass * area / 3.0;
    }
    double energy = 0;
    for (int v = 0; v < model.VertexCount(); ++v) {
        const float* u = model.Velocities() + v * 3;
        energy += 0.5 * mass[size_t(v)] * (double(u[0]) * u[0] + double(u[1]) * u[1] + double(u[2]) * u[2]);
    }
    return energy;
}

} // namespace clothfixtures
