// Every shape over a table of sizes and counts, written as OBJ and read by
// assimp and by an independent script: the counts are the expected ones, the
// surface is closed and wound outwards, and the large shapes enclose nearly
// their analytic volume.
#include "oxgridgenerators.h"
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxrevolvedgenerators.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Only positions and faces are written, since neither reader is asked about UVs. A failed ASSERT
// returns from this helper alone, so the caller has to check for it.
void writeObj(const OxPolyMesh& mesh, const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    // Nine significant digits instead of QTextStream's default six keep close positions apart;
    // assimp would join any that were rounded to the same text, and the vertex count would drop.
    out.setRealNumberPrecision(9);
    for (const OxVec3& v : mesh.getVertices())
        out << "v " << v.x << ' ' << v.y << ' ' << v.z << '\n';
    for (int t = 0; t < mesh.getNumTris(); ++t) {
        const int* v = mesh.getTrisPtr()[t].vertex;
        // OBJ numbers vertices from 1 and the mesh from 0, so the triangle 0 1 2 becomes "f 1 2
        // 3".
        out << "f " << v[0] + 1 << ' ' << v[1] + 1 << ' ' << v[2] + 1 << '\n';
    }
    for (int q = 0; q < mesh.getNumQuads(); ++q) {
        const int* v = mesh.getQuadsPtr()[q].vertex;
        out << "f " << v[0] + 1 << ' ' << v[1] + 1 << ' ' << v[2] + 1 << ' ' << v[3] + 1 << '\n';
    }
}

// Finds the line that starts with the key and a colon and returns its number. MultilineOption lets
// ^ match at every line start; a key that is not found gives -1, which no count of the mesh can
// equal.
int assimpCount(const QString& output, const char* key)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1:\\s*(\\d+)").arg(QLatin1String(key)), QRegularExpression::MultilineOption)
            .match(output);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

struct ReaderCase {
    const char* shape;
    int sides;    // or the divisions of a cube or plane
    int segments; // unused by a cube or plane
    // The sizes and counts are already bound, so the loop calls every row alike: cone(7, 4) holds
    // generateCone(m, u, 80, 60, 7, 4).
    std::function<void(OxPolyMesh*, OxMap*)> generate;
    double volume; // analytic, 0 to skip the comparison
    // Chooses the checks: a closed shape may have no border edge and must enclose a positive
    // volume, an open one must have exactly its outline as border.
    bool closed;
};

const double kPi = 3.14159265358979;

TEST(PrimitiveMeshReaders, AssimpAndAnIndependentScriptReadEveryShapeAsAClosedOutwardSurface)
{
    const QString assimp = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    ASSERT_FALSE(assimp.isEmpty()) << "assimp-utils is missing (scripts/deps installs it)";
    // Heights 80, diameters 60 (r = 30), torus hole 100 with a 30 tube (centre circle 65, r = 15).
    const auto cone = [](int s, int n) { return [s, n](OxPolyMesh* m, OxMap* u) { generateCone(m, u, 80, 60, s, n); }; };
    const auto cylinder = [](int s, int n) { return [s, n](OxPolyMesh* m, OxMap* u) { generateCylinder(m, u, 80, 60, s, n); }; };
    const auto sphere = [](int s, int n) { return [s, n](OxPolyMesh* m, OxMap* u) { generateSphere(m, u, 60, s, n); }; };
    const auto torus = [](int s, int n) { return [s, n](OxPolyMesh* m, OxMap* u) { generateTorus(m, u, 100, 30, s, n); }; };
    const auto cube = [](int d) { return [d](OxPolyMesh* m, OxMap* u) { generateCube(m, u, 50, d); }; };
    const auto plane = [](int d) { return [d](OxPolyMesh* m, OxMap* u) { generatePlane(m, u, 50, d); }; };
    // Roughly 75398 for the cone, 226195 for the cylinder, 113097 for the sphere and 288686 for
    // the torus.
    const double coneVolume = kPi * 900 * 80 / 3, cylinderVolume = kPi * 900 * 80;
    const double sphereVolume = 4.0 / 3 * kPi * 27000, torusVolume = 2 * kPi * kPi * 65 * 225;
    // Coarse round shapes carry volume 0 because they fall far short of the curve: a triangle
    // inscribed in a circle covers about 41% of it, a 64-sided polygon about 99.8%. A cube is
    // exact at any division, 50 * 50 * 50 = 125000.
    const ReaderCase cases[] = {
        {"cone", 3, 1, cone(3, 1), 0, true},
        {"cone", 7, 4, cone(7, 4), 0, true},
        {"cone", 64, 32, cone(64, 32), coneVolume, true},
        {"cylinder", 3, 1, cylinder(3, 1), 0, true},
        {"cylinder", 64, 32, cylinder(64, 32), cylinderVolume, true},
        {"sphere", 3, 3, sphere(3, 3), 0, true},
        {"sphere", 64, 32, sphere(64, 32), sphereVolume, true},
        {"torus", 3, 3, torus(3, 3), 0, true},
        {"torus", 64, 32, torus(64, 32), torusVolume, true},
        {"cube", 1, 0, cube(1), 125000, true},
        {"cube", 5, 0, cube(5), 125000, true},
        {"plane", 1, 0, plane(1), 0, false},
        {"plane", 6, 0, plane(6), 0, false},
    };
    QTemporaryDir folder;
    for (const ReaderCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.shape << " " << row.sides << " x " << row.segments);
        OxPolyMesh mesh;
        auto* uvs = new OxMap(OxMap::Pnt2Map);
        mesh.setUVList(uvs);
        mesh.beginEdit(true);
        row.generate(&mesh, uvs);
        mesh.finishEdit();
        ASSERT_TRUE(mesh.isValid());
        const QString path = folder.filePath(QStringLiteral("%1-%2-%3.obj").arg(row.shape).arg(row.sides).arg(row.segments));
        // Without this wrapper a file that could not be opened would end only writeObj, and the
        // readers would run on a missing file.
        ASSERT_NO_FATAL_FAILURE(writeObj(mesh, path));

        const oxtest::ProcessResult info = oxtest::runProgram(assimp, {QStringLiteral("info"), path});
        ASSERT_EQ(info.exitCode, 0) << info.error.toStdString();
        // assimp joins equal positions and splits each quad into two triangles.
        EXPECT_EQ(assimpCount(info.output, "Vertices"), mesh.getNumVertices());
        // A mesh of 6 quads and no triangles must be reported as 12 faces.
        EXPECT_EQ(assimpCount(info.output, "Faces"), mesh.getNumTris() + 2 * mesh.getNumQuads());

        const oxtest::ProcessResult oracle = oxtest::runProgram(
            QStringLiteral("python3"), {QStringLiteral(OXPRIMITIVES_TEST_DIR "/primitive_mesh_oracle.py"), path});
        ASSERT_EQ(oracle.exitCode, 0) << oracle.error.toStdString();
        // Output that is not JSON gives an empty object whose values read as 0. The checks below
        // that ask for more than 0 are the ones that then fail.
        const QJsonObject surface = QJsonDocument::fromJson(oracle.output.toUtf8()).object();
        const QJsonObject edges = surface.value(QStringLiteral("edges")).toObject();
        // Neighbours wound alike run their shared edge in opposite directions, so one flipped face
        // shows up here.
        EXPECT_EQ(surface.value(QStringLiteral("sameWay")).toInt(), 0) << "two faces run one edge the same way";
        EXPECT_EQ(edges.value(QStringLiteral("more")).toInt(), 0);
        if (row.closed) {
            EXPECT_EQ(edges.value(QStringLiteral("once")).toInt(), 0) << "an edge of only one face";
            // The volume is signed: faces wound inwards would make it negative.
            EXPECT_GT(surface.value(QStringLiteral("volume")).toDouble(), 0.0) << "the faces point inwards";
        } else {
            // Each of the four sides is cut into as many edges as there are divisions, so 6
            // divisions give 24 border edges.
            EXPECT_EQ(edges.value(QStringLiteral("once")).toInt(), 4 * row.sides) << "the boundary";
            EXPECT_GT(surface.value(QStringLiteral("normal")).toArray().at(1).toDouble(), 0.0) << "the plane faces down";
        }
        if (row.volume > 0) {
            // One percent leaves room for the flat faces: the sphere may miss its 113097 by about
            // 1131.
            EXPECT_NEAR(surface.value(QStringLiteral("volume")).toDouble(), row.volume, row.volume * 0.01);
        }
    }
}

} // namespace
