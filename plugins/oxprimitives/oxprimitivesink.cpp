/*
 * Expands a triangle or quad into the start, edge and finish calls of a face, keeping the corner
 * order that determines its winding.
 */
#include "oxprimitivesink.h"

#include <initializer_list>

void OxPrimitiveSink::addTriangle(Corner a, Corner b, Corner c)
{
    startFace();
    for (const Corner& corner : {a, b, c})
        addFaceEdge(corner.vertex, corner.uv);
    finishFace();
}

void OxPrimitiveSink::addQuad(Corner a, Corner b, Corner c, Corner d)
{
    startFace();
    for (const Corner& corner : {a, b, c, d})
        addFaceEdge(corner.vertex, corner.uv);
    finishFace();
}
