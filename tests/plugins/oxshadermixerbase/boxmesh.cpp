#include "boxmesh.h"

#include "oxpolymesh.h"

namespace oxtest {

OxPolyMesh* makeBoxMesh(const OxVec3& min, const OxVec3& max)
{
    auto* mesh = new OxPolyMesh;
    // Vertex i takes x from bit 0, y from bit 1 and z from bit 2 of i.
    for (int corner = 0; corner < 8; ++corner)
        mesh->addVertex(OxVec3(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z));
    mesh->beginEdit(true);
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& quad : quads) {
        mesh->startFace();
        for (int corner : quad)
            mesh->addFaceEdge(corner, -1, -1);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

} // namespace oxtest
