#pragma once

#include <QByteArray>
#include <vector>

// One of the built-in wire meshes that shader lights and cameras draw in
// the viewport: vertices, polygon faces (vertex and UV indices per corner)
// and UVs. The meshes are made once and never change.
class OxShaderAvatar {
public:
    struct Face {
        std::vector<int> vertices;
        std::vector<int> uvs;
    };

    // The avatar named exactly `name` (case counts), or null.
    static const OxShaderAvatar* find(const QByteArray& name);

    const QByteArray& name() const { return m_name; }
    int numVertices() const { return int(m_vertices.size() / 3); }
    const float* vertex(int index) const { return &m_vertices[size_t(index) * 3]; }
    int numFaces() const { return int(m_faces.size()); }
    const Face& face(int index) const { return m_faces[size_t(index)]; }
    int numUVs() const { return int(m_uvs.size() / 2); }
    const float* uv(int index) const { return &m_uvs[size_t(index) * 2]; }

    // Each face as one GL polygon, in the current GL state.
    void draw() const;

    // What one avatar is made of: two rings of 102 corners (each drawn both
    // ways), quads between the rings, a strip of triangles over the vertices
    // left over, and the box the mesh is fitted into.
    struct Shape {
        const char* name;
        int vertices;
        int quads;
        int triangles;
        float min[3];
        float max[3];
    };
    explicit OxShaderAvatar(const Shape& shape);

private:
    void fitInto(const float* min, const float* max);

    QByteArray m_name;
    std::vector<float> m_vertices;
    std::vector<Face> m_faces;
    std::vector<float> m_uvs;
};
