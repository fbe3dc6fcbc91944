/*
 * Adds one face to a mesh under edit, with -1 as the UV index of corners without UVs.
 */
#include "oxmeshface.h"

#include "oxpolymesh.h"

namespace oxtest {

bool addFace(OxPolyMesh& mesh, std::initializer_list<int> corners, bool withUVs)
{
    mesh.startFace();
    for (int corner : corners)
        mesh.addFaceEdge(corner, withUVs ? corner : -1);
    return mesh.finishFace();
}

} // namespace oxtest
