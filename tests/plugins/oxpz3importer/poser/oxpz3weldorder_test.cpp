// The test figure's vertex-order map, written by the import under the
// figure's name, found through the content paths and followed by the welder.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxcontentmgr.h"
#include "oxfigurewelder.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The "v" lines of the test figure's geometry file.
QVector<OxVec3> objVertices()
{
    // Only lines with exactly four fields and a first field of "v" count, such as "v 1 2 3". They
    // keep their file order, so an index here is the vertex number in the geometry file.
    QVector<OxVec3> vertices;
    for (const QByteArray& line : oxtest::poserFigureObj().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 4 && fields.at(0) == "v")
            vertices.append(OxVec3(fields.at(1).toFloat(), fields.at(2).toFloat(), fields.at(3).toFloat()));
    }
    return vertices;
}

// Imports the test figure before each test and looks up the map that the import wrote for it.
class OxPz3WeldOrderTest : public oxpz3test::FigureImporterTest {
protected:
    void SetUp() override
    {
        FigureImporterTest::SetUp();
        ASSERT_EQ(oxpz3test::importFile(m_importer, m_folder.write(QStringLiteral("Runtime/Libraries/Character/Test.cr2"),
                                                                   oxtest::poserFigureCr2())),
                  0u);
        figure = oxScene->getSkeleton(0);
        ASSERT_TRUE(figure);
        const QString name = figure->objectName();
        // The map lies in the data folder, in a folder with the figure's name, as that name plus
        // ".kym". An empty path means it was not found, which both tests rule out first.
        mapPath = oxApp->getContentMgr()->getAbsolutePath(
            QLatin1Char('/') + oxApp->getDataFolderName() + name + QLatin1Char('/') + name + QStringLiteral(".kym"), true);
    }
    void TearDown() override { oxScene->clear(); }

    OxSkeleton* figure = nullptr;
    QString mapPath;
};

} // namespace

TEST_F(OxPz3WeldOrderTest, theWeldFollowsTheGeometryFilesVertexOrder)
{
    ASSERT_FALSE(mapPath.isEmpty());
    EXPECT_EQ(QFileInfo(mapPath).absolutePath(),
              QFileInfo(oxApp->getDataFolderPath() + QLatin1Char('/') + figure->objectName()).absoluteFilePath());
    OxFigureWelder welder(figure, mapPath, true, false);
    EXPECT_TRUE(welder.followsOrderFile());
    const QVector<OxVec3> expected = objVertices();
    ASSERT_TRUE(welder.geometry());
    ASSERT_EQ(welder.geometry()->getNumVertices(), expected.size());
    for (int v = 0; v < expected.size(); ++v) {
        // The welded mesh is in scene units, so it is divided by PoserUnit to compare it with the
        // numbers in the geometry file.
        const OxVec3 welded = welder.geometry()->getVertex(v) * (1.0f / OxPZ3Importer::PoserUnit);
        EXPECT_NEAR((welded - expected.at(v)).length(), 0, 1e-5) << "vertex " << v;
    }
    // Each facet is named after its group in the map.
    EXPECT_EQ(welder.groupMap().getQuadGroup(0), QStringLiteral("hip"));
    EXPECT_EQ(welder.groupMap().getQuadGroup(5), QStringLiteral("rArm"));
}

TEST_F(OxPz3WeldOrderTest, aMapThatDoesNotFitIsLoggedAndLeftAside)
{
    ASSERT_FALSE(mapPath.isEmpty());
    QFile file(mapPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // A weld made without any map gives the vertex count that the welder must fall back to when it
    // drops a damaged one.
    OxFigureWelder plain(figure, true, true, true, false);
    // Three kinds of damage: the last three bytes missing, a different four-byte tag at the start,
    // and nothing left after the first 12 bytes.
    const QByteArray damaged[] = {good.left(good.size() - 3), QByteArray("KYM2") + good.mid(4), good.left(12)};
    for (const QByteArray& bytes : damaged) {
        const QString path = m_folder.write(QStringLiteral("damaged.kym"), bytes);
        // Drops earlier messages, so the count below covers this one welder and shows that the
        // misfit is logged once.
        oxpz3test::takeLog();
        OxFigureWelder welder(figure, path, true, false);
        EXPECT_FALSE(welder.followsOrderFile());
        EXPECT_EQ(welder.geometry()->getNumVertices(), plain.geometry()->getNumVertices());
        const QString log = oxpz3test::takeLog();
        EXPECT_EQ(log.count(QStringLiteral("does not fit")), 1) << log.toStdString();
    }
    // A map of another figure's geometry: its groups do not hold the bones' facets.
    QByteArray other = good;
    // The upper-case name is as long as the old one, so the file's layout stays intact and only
    // the group name no longer matches the figure.
    other.replace(QByteArray("abdomen"), QByteArray("abdomen").toUpper());
    OxFigureWelder welder(figure, m_folder.write(QStringLiteral("other.kym"), other), true, false);
    EXPECT_FALSE(welder.followsOrderFile());
}
