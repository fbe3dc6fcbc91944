#include "colladaimportfixture.h"
#include "oxcolladageometryimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladatext.h"
#include "oxcolladatools.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QMap>
#include <memory>

namespace {

// Files of other programs (Debian's assimp-testmodels) import or are refused
// as unreadable; none crashes or hangs the import.
class ColladaImportOutsideTest : public ColladaImportFixture {};

TEST_F(ColladaImportOutsideTest, OtherProgramsFilesImportOrAreRefused)
{
    const QString models = QStringLiteral("/usr/share/assimp/models");
    if (!QFileInfo::exists(models))
        GTEST_SKIP() << "assimp-testmodels is not installed";
    QDirIterator files(models, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString source = files.next();
        if (!source.endsWith(QLatin1String(".dae"), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(source.toStdString());
        // The importer takes only the exact extension.
        const QString copy = filePath(QStringLiteral("model%1.dae").arg(read++));
        ASSERT_TRUE(QFile::copy(source, copy));
        oxScene->clear();
        const unsigned result = importFile(copy);
        EXPECT_TRUE(result == 0U || result == unsigned(OxImporter::CannotOpen)) << result;
    }
    EXPECT_GT(read, 20);
}

} // namespace

namespace {

// Each geometry of the mesh files of assimp-testmodels comes in with the
// vertex count and the face count of its triangles, polylist and polygons
// lists that pycollada reads from the same file.
TEST_F(ColladaImportOutsideTest, MeshFilesGiveTheCountsPyColladaReads)
{
    const QDir models(QStringLiteral("/usr/share/assimp/models/Collada"));
    if (!models.exists())
        GTEST_SKIP() << "assimp-testmodels is not installed";
    const QStringList files = models.entryList({"duck*.dae", "sphere*.dae", "cube*.dae", "teapot*.dae"}, QDir::Files);
    ASSERT_GE(files.size(), 10);
    int compared = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = models.filePath(file);
        const QJsonObject expected = OxColladaTools::pyColladaGeometry(path);
        // pycollada stops at teapots.DAE's decimal commas: nothing to compare with.
        if (!expected.contains(QStringLiteral("geometries")))
            continue;
        ++compared;
        QMap<QString, QPair<int, int>> counts;
        for (const QJsonValue& geometry : expected.value(QStringLiteral("geometries")).toArray()) {
            int faces = 0;
            for (const QJsonValue& primitive : geometry.toObject().value(QStringLiteral("primitives")).toArray()) {
                const QString kind = primitive.toObject().value(QStringLiteral("kind")).toString();
                if (kind == QLatin1String("TriangleSet") || kind == QLatin1String("Polylist") ||
                    kind == QLatin1String("Polygons"))
                    faces += primitive.toObject().value(QStringLiteral("count")).toInt();
            }
            counts.insert(geometry.toObject().value(QStringLiteral("id")).toString(),
                          {geometry.toObject().value(QStringLiteral("vertex_count")).toInt(), faces});
        }
        OxColladaImportData state;
        *state.document.Slot() = CioCreateDocument();
        state.document->NewDocument(nullptr);
        const bool loaded = state.document->Load(OxColladaText::path(path).constData()) == CIO_OK;
        ASSERT_TRUE(loaded);
        // Ids of markup characters are read cleaned: only the number of geometries compares.
        if (file == QLatin1String("cube_xmlspecialchars.dae")) {
            EXPECT_EQ(state.document->GetGeometryCount(), counts.size());
            continue;
        }
        // pycollada reads strips as triangles; the import reads no strips or fans.
        const bool strips = file.contains(QLatin1String("tristrips"));
        const int geometries = state.document->GetGeometryCount();
        EXPECT_EQ(geometries, counts.size());
        for (int i = 0; i < geometries; ++i) {
            ICioGeometry* geometry = state.document->GetGeometry(i);
            const QString id = OxColladaText::fromName(geometry->GetId());
            SCOPED_TRACE(id.toStdString());
            ASSERT_TRUE(counts.contains(id));
            const std::unique_ptr<OxPolyShape> shape(OxColladaGeometryImport(state).createPolyShape(geometry, {}));
            ASSERT_TRUE(shape);
            EXPECT_EQ(shape->getPolyMesh()->getNumVertices(), counts[id].first);
            EXPECT_EQ(shape->getPolyMesh()->getNumFacets(), strips ? 0 : counts[id].second);
        }
    }
    EXPECT_GE(compared, 10);
}

} // namespace
