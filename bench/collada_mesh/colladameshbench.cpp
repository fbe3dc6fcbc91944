// Generates the text of a COLLADA file of 1 M triangles (a grid with
// positions, normals and texture coordinates, and a node instancing it),
// reads it with our archive and with assimp's importer (no post-processing)
// and prints both times and their ratio, then writes the document it read,
// prints our write speed and checks that the written file reads back.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <charconv>
#include <cstdio>
#include <string>

#include "farchivesax.h"
#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdocument.h"

namespace {

// The grid has 1001 x 501 = 501,501 corners for its 500,000 quads, one more than the quads in each
// direction. Those corner counts set the index arithmetic in gridDocument().
constexpr int COLUMNS = 500; // quads across; each quad is two triangles
constexpr int ROWS = 1000;

// Six significant digits and a trailing space as separator. snprintf returns the length without
// its terminator, so the text gains the digits and the space but no null byte. The longest result,
// such as "-1.17549e-38 ", fits well within the buffer.
void append(std::string& text, float value)
{
    char digits[32];
    const int length = std::snprintf(digits, sizeof(digits), "%g ", double(value));
    text.append(digits, size_t(length));
}

// to_chars writes no terminator, so end.ptr marks where the digits stop. Sixteen characters hold
// any 32-bit int, sign included.
void append(std::string& text, int value)
{
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof(digits), value);
    text.append(digits, end.ptr);
    text += ' ';
}

// One float source over the grid's corners, with the values per corner.
template <class Values> void appendSource(std::string& text, const char* id, int stride, const char* params, Values values)
{
    // Corners, not quads: the last row and the last column close the grid.
    const int corners = (ROWS + 1) * (COLUMNS + 1);
    // The array's count is in single floats, while the accessor's count below is in corners: with
    // a stride of 3, 1,504,503 floats for 501,501 corners.
    text += std::string("<source id=\"") + id + "\"><float_array id=\"" + id + "-array\" count=\"" +
            std::to_string(corners * stride) + "\">";
    // Row by row, so corner (r, c) lands at index r * (COLUMNS + 1) + c. The triangle indices rely
    // on this order. Both parameters run from 0 to exactly 1.
    for (int r = 0; r <= ROWS; ++r)
        for (int c = 0; c <= COLUMNS; ++c)
            values(text, float(c) / COLUMNS, float(r) / ROWS);
    text += std::string("</float_array><technique_common><accessor source=\"#") + id + "-array\" count=\"" +
            std::to_string(corners) + "\" stride=\"" + std::to_string(stride) + "\">" + params +
            "</accessor></technique_common></source>\n";
}

// The three sources hold one entry per corner in the same order, so a single corner number can
// index position, normal and texture coordinate alike.
std::string gridDocument()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<COLLADA "
                       "xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
                       "<library_geometries><geometry id=\"grid\"><mesh>\n";
    const std::string xyz = "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
                            "<param name=\"Z\" type=\"float\"/>";
    appendSource(text, "grid-positions", 3, xyz.c_str(), [](std::string& out, float u, float v) {
        append(out, u * 100.0f);
        append(out, v * 200.0f);
        append(out, u * v * 3.0f);
    });
    // The same normal is repeated for each corner, so that the source is as long as the positions
    // and can share their index.
    appendSource(text, "grid-normals", 3, xyz.c_str(), [](std::string& out, float, float) {
        append(out, 0.0f);
        append(out, 0.0f);
        append(out, 1.0f);
    });
    appendSource(text, "grid-uvs", 2, "<param name=\"S\" type=\"float\"/><param name=\"T\" type=\"float\"/>",
                 [](std::string& out, float u, float v) {
                     append(out, u);
                     append(out, v);
                 });
    text += "<vertices id=\"grid-vertices\"><input semantic=\"POSITION\" source=\"#grid-positions\"/></vertices>\n"
            "<triangles count=\"" +
            std::to_string(2 * ROWS * COLUMNS) +
            "\"><input semantic=\"VERTEX\" source=\"#grid-vertices\" offset=\"0\"/>"
            "<input semantic=\"NORMAL\" source=\"#grid-normals\" offset=\"1\"/>"
            "<input semantic=\"TEXCOORD\" source=\"#grid-uvs\" offset=\"2\" set=\"0\"/><p>";
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            // The corner at the quad's lowest row and column. For r = 1, c = 2 it is 503; its
            // neighbour is 504 and the two in the next row are 1004 and 1005.
            const int a = r * (COLUMNS + 1) + c;
            // Two triangles sharing the diagonal from a to a + COLUMNS + 2, both wound the same
            // way: 503, 504, 1005 and 503, 1005, 1004 in that example. Each number is written
            // three times, once for each input offset, which makes 9,000,000 indices in all.
            for (int corner : {a, a + 1, a + COLUMNS + 2, a, a + COLUMNS + 2, a + COLUMNS + 1})
                for (int offset = 0; offset < 3; ++offset)
                    append(text, corner);
        }
    }
    text += "</p></triangles>\n</mesh></geometry></library_geometries>\n"
            "<library_visual_scenes><visual_scene id=\"scene\"><node id=\"grid-node\">"
            "<instance_geometry url=\"#grid\"/></node></visual_scene></library_visual_scenes>\n"
            "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
    return text;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("grid.dae")).toStdString();
    const std::string text = gridDocument();
    QFile file(QString::fromStdString(path));
    // A short write counts as a failure too, since a truncated file would spoil both readers'
    // times.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    // Closing flushes QFile's buffer; the readers open the file by its path and need all of it on
    // disk.
    file.close();
    std::printf("file: %.1f MB, %d triangles\n", double(text.size()) / 1e6, 2 * ROWS * COLUMNS);

    FArchiveSAX archive;
    // Must outlive mesh, which points into it and is used again in the last check.
    FCDocument document;
    QElapsedTimer timer;
    timer.start();
    const bool ours = archive.ImportFile(path.c_str(), &document);
    const double ourSeconds = double(timer.nsecsElapsed()) / 1e9;
    const FCDGeometryMesh* mesh = ours ? document.GetGeometryLibrary()->GetEntity(0)->GetMesh() : nullptr;
    // A wrong face count ends the run as a failed import does, so the time printed further down
    // belongs to a read that yielded all the triangles.
    if (mesh == nullptr || mesh->GetPolygons(0)->GetFaceCount() != size_t(2 * ROWS * COLUMNS)) {
        std::fprintf(stderr, "our archive did not read the grid\n");
        return 1;
    }

    Assimp::Importer importer;
    // start() on a running timer begins again from zero, so the importer's construction and our
    // own read stay out of this figure.
    timer.start();
    const aiScene* scene = importer.ReadFile(path, 0);
    const double assimpSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (scene == nullptr || scene->mNumMeshes == 0) {
        std::fprintf(stderr, "assimp did not read the grid: %s\n", importer.GetErrorString());
        return 1;
    }
    std::printf("read: ours %.3f s, assimp %.3f s, ours/assimp %.2f\n", ourSeconds, assimpSeconds, ourSeconds / assimpSeconds);

    const std::string written = folder.filePath(QStringLiteral("written.dae")).toStdString();
    timer.start();
    if (!archive.ExportFile(written.c_str(), &document)) {
        std::fprintf(stderr, "our archive did not write the grid\n");
        return 1;
    }
    const double writeSeconds = double(timer.nsecsElapsed()) / 1e9;
    // Measured from the file on disk rather than from the generated text, because the exporter
    // lays out its own text and its size can differ.
    const double megabytes = double(QFile(QString::fromStdString(written)).size()) / 1e6;
    std::printf("write: ours %.1f MB in %.3f s, %.1f MB/s\n", megabytes, writeSeconds, megabytes / writeSeconds);

    // A second document, so that the first keeps its mesh for the comparison.
    FCDocument reread;
    const FCDGeometryMesh* again =
        archive.ImportFile(written.c_str(), &reread) ? reread.GetGeometryLibrary()->GetEntity(0)->GetMesh() : nullptr;
    // Compares the index lists of input 2 in the first polygon set; coordinate values are not
    // compared. A failed import leaves again null and stops before the polygons are reached.
    if (again == nullptr || again->GetPolygons(0)->GetInput(2)->GetIndices() != mesh->GetPolygons(0)->GetInput(2)->GetIndices()) {
        std::fprintf(stderr, "the written grid does not read back as it was\n");
        return 1;
    }
    return 0;
}
