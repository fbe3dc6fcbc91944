/*
 * Searches by trying each candidate in turn, so the work grows with the product of the two vertex
 * counts. Both searches keep no state between calls and return one entry per vertex searched for,
 * in vertex order. The mesh builder draws its coordinates from a seeded generator, so with the
 * same standard library the same arguments give the same mesh.
 */
#include "oxplainvertexscans.h"

#include "oxbox3.h"
#include "oxpolymesh.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <random>

namespace oxtest {

QVector<QMap<int, double>> plainNearestFigureVertices(const OxVertexMesh& figure, const OxPolyMesh& item,
                                                      const QVector<int>& sides)
{
    const int count = figure.getNumVertices();
    const OxVec3* vertices = figure.getVerticesPtr();
    const double span = count > 0 ? double(figure.getBoundingBox().getSize().length()) : 0.0;
    QVector<QMap<int, double>> weights(item.getNumVertices());
    for (int v = 0; v < item.getNumVertices(); ++v) {
        const OxVec3 p = item.getVerticesPtr()[v];
        std::array<double, 5> nearest;
        nearest.fill(9999999.0);
        for (int f = 0; f < count; ++f) {
            const float x = vertices[f].x;
            if (!(sides[v] == 2 || (sides[v] == 0 && x >= 0.0f) || (sides[v] == 1 && x <= 0.0f)))
                continue;
            double distance = double((vertices[f] - p).length());
            // Keeps the five slots in ascending order: the swap leaves the displaced value in
            // distance, which then moves on to the later slots. With 1, 3, 5, 7, 9 held, a new 2
            // gives 1, 2, 3, 5, 7 and the 9 drops out.
            for (double& slot : nearest)
                if (slot > distance)
                    std::swap(slot, distance);
        }
        // With fewer than five vertices on the side, the fill value stays in the mean and makes
        // the radius huge.
        double radius = (nearest[0] + nearest[1] + nearest[2] + nearest[3] + nearest[4]) / 5.0;
        QMap<int, double>& map = weights[v];
        // Doubles the radius until a vertex gets a weight. A zero radius cannot grow, and one past
        // the bounding box diagonal ends the search, so the map may stay empty.
        while (true) {
            for (int f = 0; f < count; ++f) {
                const double distance = double((vertices[f] - p).length());
                if (distance <= 1.5 * radius && qSqrt(distance) > 0.0)
                    map[f] = qSqrt(distance);
            }
            if (!map.isEmpty() || radius <= 0.0 || 1.5 * radius > span)
                break;
            radius *= 2.0;
        }
        double total = 0.0;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            total += it.value();
        for (auto it = map.begin(); total > 0.0 && it != map.end(); ++it)
            it.value() /= total;
    }
    return weights;
}

OxPolyMesh* scatteredTriangles(int count, unsigned seed, float size, const OxVec3& corner)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(0.0f, size);
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    for (int v = 0; v < count; ++v)
        mesh->addVertex(corner + OxVec3(along(random), along(random), along(random)));
    const char* const groups[] = {"lArm", "rArm", "hip"};
    for (int first = 0; first + 2 < count; first += 3) {
        for (const char* group : groups)
            mesh->deactivateFaceGroup(QLatin1String(group));
        // The group changes every three vertices: first = 6 gives 6 / 3 % 3 = 2, "hip".
        mesh->activateFaceGroup(QLatin1String(groups[first / 3 % 3]));
        mesh->startFace();
        for (int v = first; v < first + 3; ++v)
            mesh->addFaceEdge(v);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

QVector<int> plainMatchVertices(const OxPolyMesh& base, const OxPolyMesh& level)
{
    const float t = 0.005f;
    QVector<int> map(level.getNumVertices(), -1);
    for (int v = 0; v < level.getNumVertices(); ++v) {
        const OxVec3 a = level.getVerticesPtr()[v];
        for (int b = 0; b < base.getNumVertices() && map[v] < 0; ++b) {
            const OxVec3 p = base.getVerticesPtr()[b];
            if (p.x - t < a.x && a.x < p.x + t && p.y - t < a.y && a.y < p.y + t && p.z - t < a.z && a.z < p.z + t)
                map[v] = b;
        }
    }
    return map;
}

} // namespace oxtest
