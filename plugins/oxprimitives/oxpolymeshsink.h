/*
 * Adapts the abstract sink that generators write to onto a mesh and a UV map, neither of which it
 * owns.
 */
#pragma once

#include "oxprimitivesink.h"

class OxMap;
class OxPolyMesh;

// Builds a generated primitive into a mesh and its point-2 UV map.
class OxPolyMeshSink : public OxPrimitiveSink {
public:
    // Both pointers are used unchecked, so they must be non-null and outlive the sink.
    OxPolyMeshSink(OxPolyMesh* mesh, OxMap* uvs) : m_mesh(mesh), m_uvs(uvs) {}

    void preSizeVertexArray(int count) override;
    void addVertex(float x, float y, float z) override;
    void appendUV(float u, float v) override;
    int getNumUVs() const override;
    void preSizeTris(int count) override;
    void preSizeQuads(int count) override;
    void startFace() override;
    void addFaceEdge(int vertex, int uv) override;
    void finishFace() override;

private:
    OxPolyMesh* m_mesh;
    OxMap* m_uvs;
};
