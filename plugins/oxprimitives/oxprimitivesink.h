#pragma once

// What the primitive generators build into: vertices, texture coordinates in
// their own index space, and faces whose corners name one of each. The
// generators call it in their exact order, so a recording sink can check it.
class OxPrimitiveSink {
public:
    struct Corner {
        int vertex;
        int uv;
    };

    virtual ~OxPrimitiveSink() = default;

    virtual void preSizeVertexArray(int count) = 0;
    virtual void addVertex(float x, float y, float z) = 0;
    virtual void appendUV(float u, float v) = 0;
    virtual int getNumUVs() const = 0;
    virtual void preSizeTris(int count) = 0;
    virtual void preSizeQuads(int count) = 0;
    virtual void startFace() = 0;
    virtual void addFaceEdge(int vertex, int uv) = 0;
    virtual void finishFace() = 0;

    void addTriangle(Corner a, Corner b, Corner c);
    void addQuad(Corner a, Corner b, Corner c, Corner d);
};
