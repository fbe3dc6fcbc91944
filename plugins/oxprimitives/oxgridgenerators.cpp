/*
 * Generates a box and a flat square as grids of vertices, UVs and quads, sent to a sink. Points go
 * out first, row by row, and then quads, whose corners pair a vertex index with a UV index. For
 * the box, CubeGrid records the vertex used at each grid point, so neighbouring sides share the
 * vertices of an edge while each side keeps its own UVs. The overloads that take a mesh wrap it in
 * a sink and run the same code.
 */
#include "oxgridgenerators.h"

#include "oxpolymeshsink.h"
#include "oxprimitivefraction.h"

#include <vector>

namespace {

using Corner = OxPrimitiveSink::Corner;

// The order is part of the algorithm: generateCube walks the sides in it, and sharedVertex() looks
// only at sides that come earlier.
enum CubeSide { Front, Back, Left, Right, Top, Bottom };

// The vertex index at each grid point of the six sides of a cube, filled
// side by side; a point on an edge of the box takes the vertex of the side
// that reached it first.
class CubeGrid {
public:
    explicit CubeGrid(int divisions)
        : m_divisions(divisions), m_stride(divisions + 1), m_vertices(size_t(6 * m_stride * m_stride), -1)
    {
    }

    // Also the UV index of the point, as one UV is appended per point in this same order. With 2
    // divisions the stride is 3, and Left, row 1, column 2 is (2 * 3 + 1) * 3 + 2 = 23.
    int position(int side, int row, int column) const { return (side * m_stride + row) * m_stride + column; }
    int vertexAt(int side, int row, int column) const { return m_vertices[size_t(position(side, row, column))]; }
    void setVertex(int side, int row, int column, int vertex) { m_vertices[size_t(position(side, row, column))] = vertex; }

    // The vertex an earlier side holds at this point of `side`, or -1.
    int sharedVertex(int side, int r, int k) const
    {
        const int d = m_divisions;
        switch (side) {
        case Left:
            // Column 0 of Left lies on the last column of Back, and its last column on the first
            // of Front. The row is the same because both sides count rows upward.
            return k == 0 ? vertexAt(Back, r, d) : k == d ? vertexAt(Front, r, 0) : -1;
        case Right:
            return k == 0 ? vertexAt(Front, r, d) : k == d ? vertexAt(Back, r, 0) : -1;
        case Top:
            if (r == 0)
                return vertexAt(Front, d, k);
            // Top and Back run along x in opposite directions, hence d - k: with 4 divisions,
            // column 1 here is column 3 of Back.
            if (r == d)
                return vertexAt(Back, d, d - k);
            return k == 0 ? vertexAt(Left, d, d - r) : k == d ? vertexAt(Right, d, r) : -1;
        case Bottom:
            if (r == 0)
                return vertexAt(Back, 0, d - k);
            if (r == d)
                return vertexAt(Front, 0, k);
            return k == 0 ? vertexAt(Left, 0, r) : k == d ? vertexAt(Right, 0, d - r) : -1;
        // Front and Back do not touch and come first, so they have nothing to share.
        default:
            return -1;
        }
    }

private:
    int m_divisions;
    int m_stride;
    std::vector<int> m_vertices;
};

struct Point {
    float x, y, z;
};

// Where grid point (t, m) of a side lies.
Point cubePoint(int side, float size, float t, float m)
{
    // The box is centred in x and z, but y runs from 0 to size. On each side t and m are directed
    // so that the quads run counter-clockwise seen from outside; reversing one of them would turn
    // that side's faces inward.
    const float h = size / 2.0f;
    switch (side) {
    case Front:
        return {size * t - h, size * m, h};
    case Back:
        return {h - size * t, size * m, -h};
    case Left:
        return {-h, size * m, size * t - h};
    case Right:
        return {h, size * m, h - size * t};
    case Top:
        return {size * t - h, size, h - size * m};
    default:
        return {size * t - h, 0.0f, size * m - h};
    }
}

// The UV of grid point (t, m) of a side in the 3 x 2 atlas of cells 0.33
// wide: front, right, back along the bottom; top, bottom, left above.
void appendCubeUV(OxPrimitiveSink& sink, int side, float t, float m)
{
    const float cell = 0.33f, twoCells = 0.66f;
    switch (side) {
    case Front:
        sink.appendUV(cell * t, 0.5f * m);
        break;
    case Back:
        sink.appendUV(twoCells + cell * t, 0.5f * m);
        break;
    case Left:
        sink.appendUV(twoCells + cell * t, 0.5f + 0.5f * m);
        break;
    case Right:
        sink.appendUV(cell + cell * t, 0.5f * m);
        break;
    case Top:
        sink.appendUV(cell * t, 0.5f + 0.5f * m);
        break;
    default:
        sink.appendUV(cell + cell * t, 0.5f + 0.5f * m);
        break;
    }
}

// The quads of a (divisions + 1)-wide grid of points, row by row.
template <class CornerAt> void addGridQuads(OxPrimitiveSink& sink, int divisions, const CornerAt& corner)
{
    for (int r = 0; r < divisions; ++r)
        for (int k = 0; k < divisions; ++k)
            sink.addQuad(corner(r, k), corner(r, k + 1), corner(r + 1, k + 1), corner(r + 1, k));
}

} // namespace

OxPrimitiveCounts cubeCounts(int divisions)
{
    // Widened before multiplying, so a large division count does not overflow an int and the
    // result can still be compared with a limit.
    const qint64 c = qint64(divisions) + 1, d = divisions;
    // Six sides have 6c² points. The 12 edges are counted twice, so 12c goes off, which removes
    // the 8 corners altogether, and they are added back. With 2 divisions, c is 3: 54 - 36 + 8 =
    // 26 vertices, 54 UVs and 24 quads.
    return {6 * c * c - 12 * c + 8, 6 * c * c, 0, 6 * d * d};
}

OxPrimitiveCounts planeCounts(int divisions)
{
    const qint64 c = qint64(divisions) + 1, d = divisions;
    return {c * c, c * c, 0, d * d};
}

void generateCube(OxPrimitiveSink& sink, float size, int divisions)
{
    const OxPrimitiveCounts counts = cubeCounts(divisions);
    CubeGrid grid(divisions);
    // Mirrors the sink's numbering, which has to start at 0 and grow by one with each addVertex().
    int vertices = 0;
    // Narrowed to int, so the count has to fit one; OxCubePane puts the same counts through its
    // field check before it calls.
    sink.preSizeVertexArray(int(counts.vertices));
    for (int side = Front; side <= Bottom; ++side)
        for (int r = 0; r <= divisions; ++r)
            for (int k = 0; k <= divisions; ++k) {
                const float t = primitiveFraction(k, divisions), m = primitiveFraction(r, divisions);
                // Appended even where the vertex is shared; skipping it would shift the UV indices
                // that position() yields.
                appendCubeUV(sink, side, t, m);
                int vertex = grid.sharedVertex(side, r, k);
                if (vertex < 0) {
                    const Point point = cubePoint(side, size, t, m);
                    sink.addVertex(point.x, point.y, point.z);
                    vertex = vertices++;
                }
                grid.setVertex(side, r, k, vertex);
            }
    sink.preSizeQuads(int(counts.quads));
    for (int side = Front; side <= Bottom; ++side)
        addGridQuads(sink, divisions, [&grid, side](int r, int k) {
            return Corner{grid.vertexAt(side, r, k), grid.position(side, r, k)};
        });
}

void generatePlane(OxPrimitiveSink& sink, float size, int divisions)
{
    const OxPrimitiveCounts counts = planeCounts(divisions);
    const float h = size / 2.0f;
    const int stride = divisions + 1;
    sink.preSizeVertexArray(int(counts.vertices));
    for (int i = 0; i <= divisions; ++i) {
        const float b = primitiveFraction(i, divisions);
        // Rows run from +h to -h, which makes the quads face up.
        const float z = h - size * b;
        for (int j = 0; j <= divisions; ++j) {
            const float t = primitiveFraction(j, divisions);
            sink.addVertex(size * t - h, 0.0f, z);
            sink.appendUV(t, b);
        }
    }
    sink.preSizeQuads(int(counts.quads));
    addGridQuads(sink, divisions, [stride](int i, int j) {
        // The plane has no seams, so one index serves both vertex and UV. With 2 divisions, row 1,
        // column 2 is 1 * 3 + 2 = 5.
        const int index = i * stride + j;
        return Corner{index, index};
    });
}

void generateCube(OxPolyMesh* mesh, OxMap* uvs, float size, int divisions)
{
    OxPolyMeshSink sink(mesh, uvs);
    // The sink argument selects the overload above, so this is not a recursion.
    generateCube(sink, size, divisions);
}

void generatePlane(OxPolyMesh* mesh, OxMap* uvs, float size, int divisions)
{
    OxPolyMeshSink sink(mesh, uvs);
    generatePlane(sink, size, divisions);
}
