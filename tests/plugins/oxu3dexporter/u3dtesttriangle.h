#pragma once

#include "oxmeshface.h"
#include "oxpolymesh.h"

// A mesh of one triangle, a unit high with its base at height `y`, in
// material group 0.
inline OxPolyMesh* u3dTestTriangle(float y = 0)
{
    auto* mesh = new OxPolyMesh;
    for (const OxVec3& v : {OxVec3(0, y, 0), OxVec3(1, y, 0), OxVec3(0, y + 1, 0)})
        mesh->addVertex(v);
    mesh->beginEdit();
    oxtest::addFace(*mesh, {0, 1, 2});
    mesh->finishEdit();
    return mesh;
}
