#pragma once

#include "oxpolygon.h"
#include "oxpolymesh.h"
#include "oxquad.h"
#include "oxtriangle.h"

// Visits every face of a polygon mesh in the order an export writes them:
// triangles, then quads, then polygons. `visit(material, count, vertices, uvs)`
// gets the face's material index and its corners' vertex and UV indices.
template <class Visit> void forEachPolyFace(const OxPolyMesh& mesh, Visit visit)
{
    for (int i = 0; i < mesh.getNumTris(); ++i) {
        const OxTriangle& face = mesh.getTrisPtr()[i];
        visit(int(face.material), 3, face.vertex, face.uv);
    }
    for (int i = 0; i < mesh.getNumQuads(); ++i) {
        const OxQuad& face = mesh.getQuadsPtr()[i];
        visit(int(face.material), 4, face.vertex, face.uv);
    }
    for (int i = 0; i < mesh.getNumPolys(); ++i) {
        const OxPolygon& face = mesh.getPolysPtr()[i];
        visit(int(face.material), int(face.count), mesh.getPolyVerticesPtr() + face.first, mesh.getPolyUVsPtr() + face.first);
    }
}
