/*
 * Stores what a shape generator sends and judges it afterwards. Vertices, UVs and faces are
 * appended in call order, while each presize leaves its count, its number of calls and whether it
 * came too late. A face is built by startFace, one addFaceEdge per corner and finishFace. Nothing
 * is rejected during recording; consistent compares the totals once the generator is done.
 */
#include "recordingsink.h"

#include <sstream>

namespace oxtest {

void RecordingSink::preSizeVertexArray(int count)
{
    // Once set, the flag stays set, so a later call cannot hide an earlier late one.
    vertexPresizedLate = vertexPresizedLate || !vertices.empty();
    presizedVertices = count;
    ++presizeCalls[0];
}

void RecordingSink::addVertex(float x, float y, float z)
{
    vertices.push_back({x, y, z});
}

void RecordingSink::appendUV(float u, float v)
{
    uvs.push_back({u, v});
}

void RecordingSink::preSizeTris(int count)
{
    // Both face presizes share this flag: each must come before the first face of either kind.
    facesPresizedLate = facesPresizedLate || !faces.empty();
    presizedTris = count;
    ++presizeCalls[1];
}

void RecordingSink::preSizeQuads(int count)
{
    facesPresizedLate = facesPresizedLate || !faces.empty();
    presizedQuads = count;
    ++presizeCalls[2];
}

void RecordingSink::startFace()
{
    faces.emplace_back();
    faceOpen = true;
}

void RecordingSink::addFaceEdge(int vertex, int uv)
{
    // Needs a startFace before it, as back() of an empty vector is undefined.
    faces.back().push_back({vertex, uv});
}

void RecordingSink::finishFace()
{
    faceOpen = false;
}

int RecordingSink::countFaces(size_t corners) const
{
    int count = 0;
    for (const Face& face : faces)
        count += face.size() == corners ? 1 : 0;
    return count;
}

bool RecordingSink::consistent(std::string* problem) const
{
    std::ostringstream out;
    if (presizeCalls[0] != 1 || presizedVertices != int(vertices.size()) || vertexPresizedLate)
        out << "presized " << presizedVertices << " vertices (" << presizeCalls[0] << " calls), made " << vertices.size() << "; ";
    // A shape without triangles need not presize them.
    const int tris = countFaces(3), quads = countFaces(4);
    // No call is fine with 0 triangles, one call must give the exact number, and a second call is
    // always a problem.
    if (presizeCalls[1] > 1 || (presizeCalls[1] == 1 ? presizedTris != tris : tris != 0))
        out << "presized " << presizedTris << " triangles, made " << tris << "; ";
    // Unlike triangles, quads must be presized exactly once, even when there are 0.
    if (presizeCalls[2] != 1 || presizedQuads != quads)
        out << "presized " << presizedQuads << " quads, made " << quads << "; ";
    if (facesPresizedLate || faceOpen)
        out << "faces presized after the first face or left open; ";
    if (tris + quads != int(faces.size()))
        out << "a face with neither three nor four corners; ";
    for (const Face& face : faces)
        for (const Corner& corner : face)
            if (corner.vertex < 0 || corner.vertex >= int(vertices.size()) || corner.uv < 0 || corner.uv >= int(uvs.size()))
                out << "corner " << corner.vertex << "/" << corner.uv << " out of range; ";
    *problem = out.str();
    return problem->empty();
}

} // namespace oxtest
