#pragma once

#include "oxprimitivesink.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace oxtest {

// A sink that keeps every call: the vertices, UVs and faces in call order
// and what was presized, so that a test can hold them against each other.
class RecordingSink : public OxPrimitiveSink {
public:
    struct Vertex {
        float x, y, z;
    };
    struct UV {
        float u, v;
    };
    using Face = std::vector<Corner>;

    void preSizeVertexArray(int count) override;
    void addVertex(float x, float y, float z) override;
    void appendUV(float u, float v) override;
    int getNumUVs() const override { return int(uvs.size()); }
    void preSizeTris(int count) override;
    void preSizeQuads(int count) override;
    void startFace() override;
    void addFaceEdge(int vertex, int uv) override;
    void finishFace() override;

    int countFaces(size_t corners) const;
    // Whether each presize came once, before what it sized, with the count
    // of calls that followed, and every corner names an existing vertex and UV.
    bool consistent(std::string* problem) const;

    std::vector<Vertex> vertices;
    std::vector<UV> uvs;
    std::vector<Face> faces;
    // -1 until presized; the number of presize calls of each kind.
    int presizedVertices = -1, presizedTris = -1, presizedQuads = -1;
    std::array<int, 3> presizeCalls{};
    bool vertexPresizedLate = false, facesPresizedLate = false, faceOpen = false;
};

} // namespace oxtest
