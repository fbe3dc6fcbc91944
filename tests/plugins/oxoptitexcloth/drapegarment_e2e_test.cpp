// The cloth example: the staged program drapes the sample garment over the
// posed sample figure and renders it; the garment ends below where it
// started, on the shoulders, with no vertex inside the figure's body.
#include "oxtesthelpers.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector3D>
#include <QVector>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The vertices and triangles of each object ("o" line) of an OBJ file.
struct ObjObject {
    // A copy of the object's own positions, for height and containment checks; the triangles don't
    // index this list.
    QVector<QVector3D> vertices;
    QVector<std::array<int, 3>> triangles; // into the file's vertex list
};
// OBJ faces number vertices through the whole file, not per object, so the full list is kept
// beside the objects.
struct ObjFile {
    QVector<QVector3D> vertices;
    QHash<QString, ObjObject> objects;
};

// A file that can't be opened gives an empty result, which the test then meets as a missing
// "Poncho". Vertices before the first "o" line go into the file's list only, and faces before it
// are skipped.
ObjFile readObj(const QString& path)
{
    ObjFile obj;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return obj;
    QTextStream in(&file);
    ObjObject* current = nullptr;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 2 && fields[0] == QLatin1String("o")) {
            // A name seen again continues the same object. The pointer is taken anew at each
            // insertion into the hash, so entries moved by the insertion do no harm.
            current = &obj.objects[fields[1]];
        } else if (fields.size() >= 4 && fields[0] == QLatin1String("v")) {
            obj.vertices.append(QVector3D(fields[1].toFloat(), fields[2].toFloat(), fields[3].toFloat()));
            if (current)
                current->vertices.append(obj.vertices.last());
        } else if (fields.size() >= 4 && fields[0] == QLatin1String("f") && current) {
            QVector<int> corners;
            for (int i = 1; i < fields.size(); ++i) {
                // Only the vertex part of a corner is used: "7/3/7" gives index 6. A negative
                // number counts back from the vertices read so far: with 8 read, -1 gives 7.
                const int index = fields[i].section(QLatin1Char('/'), 0, 0).toInt();
                corners.append(index < 0 ? obj.vertices.size() + index : index - 1);
            }
            // Splits the polygon into a fan from its first corner: 0, 1, 2, 3 becomes (0, 1, 2)
            // and (0, 2, 3). This fits convex faces.
            for (int i = 2; i < corners.size(); ++i)
                current->triangles.append({corners[0], corners[i - 1], corners[i]});
        }
    }
    return obj;
}

// Whether a ray from `point` along `direction` crosses the triangle.
bool crosses(const QVector3D& point, const QVector3D& direction, const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    // The Möller–Trumbore test: u and v place the hit within the triangle, and the last quotient
    // is its distance along the ray.
    const QVector3D ab = b - a, ac = c - a, p = QVector3D::crossProduct(direction, ac);
    const float det = QVector3D::dotProduct(ab, p);
    // A determinant near zero means that the ray runs parallel to the triangle, or that the
    // triangle has no area; dividing by it would give useless numbers.
    if (std::abs(det) < 1e-12f)
        return false;
    const QVector3D t = point - a;
    const float u = QVector3D::dotProduct(t, p) / det;
    if (u < 0 || u > 1)
        return false;
    const QVector3D q = QVector3D::crossProduct(t, ab);
    const float v = QVector3D::dotProduct(direction, q) / det;
    // Only hits ahead of the point count; one behind it would spoil the parity in isInside.
    return v >= 0 && u + v <= 1 && QVector3D::dotProduct(ac, q) / det > 0;
}

// Inside a closed body: an odd number of crossings along a slanted ray.
bool isInside(const QVector3D& point, const ObjObject& body, const QVector<QVector3D>& vertices)
{
    // The slant makes it unlikely that the ray runs along an axis-aligned face or through a shared
    // edge, where one crossing could be counted twice or missed.
    const QVector3D direction = QVector3D(0.31f, 0.87f, 0.38f).normalized();
    int crossings = 0;
    for (const auto& triangle : body.triangles)
        crossings += crosses(point, direction, vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]]);
    return crossings % 2 == 1;
}

TEST(DrapeGarmentExample, drapesThePonchoOverThePosedFigureAndRendersIt)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("drape-and-export.kya"));
    {
        // The braces close the file, and so flush it, before the program reads the script.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArrayLiteral("if (!oxApp.runScriptFile(\"" NUVORA_SOURCE_DIR "/examples/drape-garment.kya\"))\n"
                                     "    throw new Error('the example failed');\n"
                                     "var settings = new OxFileIOSettings();\n"
                                     "settings.setIntValue('RunSilent', 1);\n"
                                     "settings.setBoolValue('WriteO', true);\n"
                                     "settings.setBoolValue('WriteMtllib', false);\n"
                                     "if (oxApp.getExportMgr().exportFile('draped.obj', settings) != 0)\n"
                                     "    throw new Error(oxApp.getExportMgr().getLastError());\n"));
    }
    // The temporary folder is the working folder, so the relative name draped.obj lands there, and
    // the program's data folder lies inside it, apart from the user's own.
    const oxtest::ProcessResult result = oxtest::runProgram(
        oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script},
        {QStringLiteral("NUVORA_APPDATA=") + folder.filePath(QStringLiteral("appdata"))}, folder.path(), 300000);
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
    // The output must be exactly these two lines, so an extra message fails the test as well.
    EXPECT_EQ(result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("Draped Poncho"), QStringLiteral("Rendered drape-garment.png")}))
        << result.output.toStdString();
    EXPECT_EQ(result.error.toStdString(), "");

    const QImage image(folder.filePath(QStringLiteral("drape-garment.png")));
    EXPECT_EQ(image.size(), QSize(320, 400));

    const ObjFile draped = readObj(folder.filePath(QStringLiteral("draped.obj")));
    ASSERT_TRUE(draped.objects.contains(QStringLiteral("Poncho"))) << draped.objects.keys().join(' ').toStdString();
    const ObjObject& poncho = draped.objects[QStringLiteral("Poncho")];
    ASSERT_FALSE(poncho.vertices.isEmpty());
    int bodies = 0;
    // The poncho's range starts from its first vertex, which is why the list was checked for being
    // empty. bodyHigh starts far below anything real, so the first body vertex replaces it.
    float ponchoLow = poncho.vertices[0].y(), ponchoHigh = ponchoLow, bodyHigh = -1e30f;
    for (const QVector3D& vertex : poncho.vertices) {
        ponchoLow = std::min(ponchoLow, vertex.y());
        ponchoHigh = std::max(ponchoHigh, vertex.y());
    }
    for (auto body = draped.objects.cbegin(); body != draped.objects.cend(); ++body) {
        // Every other object with faces counts as a body; one without faces can't enclose a
        // vertex.
        if (body.key() == QLatin1String("Poncho") || body->triangles.isEmpty())
            continue;
        ++bodies;
        for (const QVector3D& vertex : body->vertices)
            bodyHigh = std::max(bodyHigh, vertex.y());
        int inside = 0;
        for (const QVector3D& vertex : poncho.vertices)
            inside += isInside(vertex, *body, draped.vertices);
        EXPECT_EQ(inside, 0) << "of " << poncho.vertices.size() << " inside " << body.key().toStdString();
    }
    // With no body the loop would have checked nothing and bodyHigh would still be its start
    // value.
    EXPECT_EQ(bodies, 1);
    // It starts flat at 95 % of the figure's height, above the shoulders (at
    // 85 %), and ends resting on them, its sides hanging to the waist.
    EXPECT_LT(ponchoHigh, 0.9f * bodyHigh) << "it fell";
    // The shares are of the height above y = 0. For a figure 180 high, the poncho starts at 171;
    // its top must end between 144 and 162 and its lowest vertex below 117.
    EXPECT_GT(ponchoHigh, 0.8f * bodyHigh) << "held by the shoulders";
    EXPECT_LT(ponchoLow, 0.65f * bodyHigh) << "hanging";
}

} // namespace
