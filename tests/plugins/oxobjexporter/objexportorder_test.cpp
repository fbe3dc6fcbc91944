// The test figure imported through the staged Poser importer, exported in its
// geometry file's vertex order, and the export read back by our OBJ importer.
#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjexporter.h"
#include "oxpolymesh.h"
#include "oxposerfigure.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Takes only lines of exactly four fields whose first is "v", so "vt" and "vn" lines drop out, as
// does a vertex line with extra values. simplified() joins runs of blanks and strips a trailing
// carriage return, so "v  1 2 3\r" still gives (1, 2, 3).
QVector<OxVec3> vertexLines(const QByteArray& text)
{
    QVector<OxVec3> vertices;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 4 && fields.at(0) == "v")
            vertices.append(OxVec3(fields.at(1).toFloat(), fields.at(2).toFloat(), fields.at(3).toFloat()));
    }
    return vertices;
}

// The importer's unit: a Poser unit is 243.84 centimetres.
constexpr float kPoserUnit = 243.84f;

class ObjExportOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Static, so the plug-in is loaded once per process although SetUp runs for each test. The
        // result is kept as well, and if loading fails every test of the fixture stops here.
        static QString modulePath;
        static const bool loaded = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &modulePath) != nullptr;
        ASSERT_TRUE(loaded);
        oxScene->clear();
        OxQuestions::reset();
        // Both files are in the folder before importFile runs, as the figure file is written while
        // its argument is evaluated.
        m_folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
        ASSERT_EQ(oxApp->getImportMgr()->importFile(
                      m_folder.write(QStringLiteral("Runtime/Libraries/Character/Test.cr2"), oxtest::poserFigureCr2())),
                  0u);
        // The tests call getSkeleton(0)->objectName() without a check of their own and rely on
        // this one.
        ASSERT_TRUE(oxScene->getSkeleton(0));
    }
    void TearDown() override { oxScene->clear(); }

    OxTestFolder m_folder;

    // Exports without a dialog and returns the file's text, or an empty array if it can't be
    // opened. Only OrderOutput varies between calls, so a difference between two exports comes
    // from that option.
    QByteArray exportFigure(bool orderOutput, const QString& name)
    {
        OxFileIOSettings options;
        options.setIntValue(QStringLiteral("RunSilent"), 1);
        options.setFloatValue(QStringLiteral("Scale"), 100.0f);
        options.setBoolValue(QStringLiteral("OrderOutput"), orderOutput);
        options.setBoolValue(QStringLiteral("WeldSeams"), true);
        options.setBoolValue(QStringLiteral("RemoveUnusedVerts"), true);
        const QString path = m_folder.filePath(name);
        EXPECT_EQ(OxObjExporter().write(path, &options), 0u);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ObjExportOrder, orderOutputWritesTheGeometryFilesVertexOrder)
{
    const QVector<OxVec3> source = vertexLines(oxtest::poserFigureObj());
    const QVector<OxVec3> written = vertexLines(exportFigure(true, QStringLiteral("ordered.obj")));
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(written.size(), source.size());
    for (int v = 0; v < source.size(); ++v)
        EXPECT_NEAR((written.at(v) - source.at(v) * kPoserUnit).length(), 0, 1e-3) << "vertex " << v;

    // Without its map the figure is welded as without the option.
    const QString name = oxScene->getSkeleton(0)->objectName();
    // The import must have written this map, or removing it fails. Without it OrderOutput has
    // nothing to order by.
    ASSERT_TRUE(
        QFile::remove(oxApp->getDataFolderPath() + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".kym")));
    const QByteArray unordered = exportFigure(true, QStringLiteral("unordered.obj"));
    const QByteArray plain = exportFigure(false, QStringLiteral("plain.obj"));
    // Compares from the first line break followed by "#", leaving out what stands before it. If
    // there is none, indexOf gives -1 and mid(-1) returns the whole text.
    EXPECT_EQ(unordered.mid(unordered.indexOf("\n#")), plain.mid(plain.indexOf("\n#")));
    // Six bones of four vertices each, no welds in the figure file.
    EXPECT_EQ(vertexLines(plain).size(), 24);
}

// A damaged map is left aside with the export's one warning, the figure
// exported as without the option.
TEST_F(ObjExportOrder, aDamagedMapIsLeftAsideWithOneWarning)
{
    const QString name = oxScene->getSkeleton(0)->objectName();
    const QString mapPath =
        oxApp->getDataFolderPath() + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".kym");
    QFile map(mapPath);
    // ReadWrite keeps the file's contents; WriteOnly alone would truncate the map instead of
    // damaging one field.
    ASSERT_TRUE(map.open(QIODevice::ReadWrite));
    // The header's vertex count: 16,777,216 for a map of a few hundred bytes.
    ASSERT_TRUE(map.seek(4));
    // The length is given because the bytes begin with zeros, at which a plain string would end.
    // The 1 stands in the highest byte: 1 * 256 * 256 * 256 = 16,777,216.
    ASSERT_EQ(map.write(QByteArray("\0\0\0\1", 4)), 4);
    map.close();
    // The log may already hold such warnings, so the test compares counts from before and after
    // the export.
    const int warningsBefore = oxtest::readLog().count(QStringLiteral("Warning: The vertex order file"));
    const QByteArray damaged = exportFigure(true, QStringLiteral("damaged.obj"));
    EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Warning: The vertex order file")), warningsBefore + 1);
    const QByteArray plain = exportFigure(false, QStringLiteral("plain.obj"));
    EXPECT_EQ(damaged.mid(damaged.indexOf("\n#")), plain.mid(plain.indexOf("\n#")));
}

TEST_F(ObjExportOrder, ourImporterReadsTheExportBack)
{
    const QByteArray text = exportFigure(true, QStringLiteral("figure.obj"));
    // Emptied before the import, so the single node found afterwards comes from the OBJ file and
    // not from the figure.
    oxScene->clear();
    ASSERT_EQ(oxApp->getImportMgr()->importFile(m_folder.filePath(QStringLiteral("figure.obj"))), 0u);
    ASSERT_EQ(oxScene->getNumNodes(), 1);
    OxObject* object = oxScene->getNodeList().first()->getObject();
    auto* mesh = object ? qobject_cast<OxPolyMesh*>(object->getGeometry()) : nullptr;
    ASSERT_TRUE(mesh);
    // The import scales by its own unit; its saved options are the defaults.
    const float scale = mesh->getVertex(1).x / vertexLines(text).value(1).x;
    const QVector<OxVec3> written = vertexLines(text);
    ASSERT_EQ(mesh->getNumVertices(), written.size());
    // The scale was taken from the x of vertex 1 alone, which therefore must not be zero. The loop
    // shows that the same factor holds for every vertex and axis; the tolerance is scaled along
    // with it.
    for (int v = 0; v < written.size(); ++v)
        EXPECT_NEAR((mesh->getVertex(v) - written.at(v) * scale).length(), 0, 1e-3 * scale) << v;
    EXPECT_EQ(mesh->getNumFacets(), text.count("\nf "));
    const QByteArray firstFace = text.mid(text.indexOf("\nf ") + 3).split('\n').value(0);
    const OxQuad& quad = mesh->getQuadsPtr()[0];
    // OBJ counts vertices from 1 and the mesh from 0: a face beginning "5/2/1" must have 4 as its
    // first corner.
    EXPECT_EQ(firstFace.split(' ').value(0).split('/').value(0).toInt(), quad.vertex[0] + 1);
}
