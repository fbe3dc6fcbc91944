/*
 * Builds the sphere in two passes: it adds the vertices from the +Y pole down to the -Y pole, then
 * the faces, which refer to those vertices by number. The order of the addVertex calls is
 * therefore the numbering that the index arithmetic relies on.
 */
#include "spheremesh.h"

#include "oxpolymesh.h"

#include <cmath>
#include <initializer_list>

namespace oxtest {

OxPolyMesh* makeSphereMesh(int rings, int steps, float radius, const OxVec3& centre)
{
    auto* mesh = new OxPolyMesh;
    const float pi = 3.14159265f;
    mesh->addVertex(centre + OxVec3(0.0f, radius, 0.0f));
    for (int ring = 1; ring < rings; ++ring)
        for (int step = 0; step < steps; ++step) {
            const float polar = pi * ring / rings;
            const float around = 2 * pi * step / steps;
            mesh->addVertex(centre + OxVec3(radius * std::sin(polar) * std::cos(around), radius * std::cos(polar),
                                            radius * std::sin(polar) * std::sin(around)));
        }
    // The pole is 0 and the rings follow: 4 rings of 8 steps fill 1 to 24, so this is 25.
    const int south = steps * (rings - 1) + 1;
    mesh->addVertex(centre - OxVec3(0.0f, radius, 0.0f));
    // Rings count from 1. The modulo closes the seam: step == steps gives the ring's first vertex
    // again.
    const auto at = [steps](int ring, int step) { return 1 + (ring - 1) * steps + step % steps; };
    mesh->beginEdit(true);
    const auto face = [&](std::initializer_list<int> corners) {
        mesh->startFace();
        for (int corner : corners)
            mesh->addFaceEdge(corner, -1, -1);
        mesh->finishFace();
    };
    for (int step = 0; step < steps; ++step) {
        face({0, at(1, step + 1), at(1, step)});
        for (int ring = 1; ring + 1 < rings; ++ring)
            face({at(ring, step), at(ring, step + 1), at(ring + 1, step + 1), at(ring + 1, step)});
        face({south, at(rings - 1, step), at(rings - 1, step + 1)});
    }
    mesh->finishEdit();
    return mesh;
}

} // namespace oxtest
