/*
 * Checks how a vertex map picks the UV value of a corner from its vertex and facet, and that such
 * a map survives being cloned, saved, loaded and built by a script. One helper builds the same
 * seam map for most tests, so a loaded or scripted map is compared with a freshly built one. The
 * file tests save a local scene first, then load it into the global oxScene, which has to be
 * cleared between uses. The last test bakes a map into the corner indices of a mesh.
 */
#include "oxgeometry.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxsubdmesh.h"
#include "oxtesthelpers.h"
#include "oxvertexmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The node must exist and carry an object with a shape, since the chain is followed without
// checks.
OxGeometry* vertexMapTestGeometry(const OxNode* node)
{
    return node->getObject()->getCurrentShape()->getGeometry();
}

// Vertex 0x6B6B6B6B is a seam: facet 4 uses value 1, facet 9 value 0x7A7A7A7A.
OxVertexMap* vertexMapTestSeams()
{
    // The caller receives a raw pointer and either wraps it in a unique_ptr or passes it to
    // addUVSet. The string given here is the label that findUVSetIndexByLabel later matches.
    auto* map = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Seams"));
    map->appendPnt2Vec(OxVec3(0.25f, 0.75f, 3.0f));
    map->appendPnt2Vec(OxVec3(1.0f, 0.0f, 0.0f));
    map->setDctIndex(0x6B6B6B6B, 4, 1);
    // The map holds two values, yet this index is accepted: setDctIndex does not check it against
    // the number of values. The unusual number is easy to find again in the bytes of a saved file.
    map->setDctIndex(0x6B6B6B6B, 9, 0x7A7A7A7A);
    // Vertex 2 comes after the seam, and the tests rely on that order: entry 0 is the seam, entry
    // 1 is vertex 2.
    map->setDctIndex(2, 0, 0);
    return map;
}

// Gives the four little-endian bytes by which the damage test finds an integer in the saved scene.
QByteArray vertexMapTestInt(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

TEST(VertexMap, cornersUseTheirListedValueElseTheVertexOwn)
{
    const std::unique_ptr<OxVertexMap> map(vertexMapTestSeams());
    ASSERT_EQ(map->getNumValues(), 2);
    EXPECT_EQ(map->getPnt2Value(0).x, 0.25f);
    EXPECT_EQ(map->getPnt2Value(0).y, 0.75f);
    ASSERT_EQ(map->getNumDiscontinuousVerts(), 2);
    const OxDctVertex& seam = map->getDiscontinuousVerts()[0];
    EXPECT_EQ(seam.getIndex(), 0x6B6B6B6B);
    ASSERT_EQ(seam.getNumFacets(), 2);
    EXPECT_EQ(seam.getFacetIndices()[1], 9);
    EXPECT_EQ(seam.getMapIndices()[1], 0x7A7A7A7A);
    struct Corner {
        int vertex, facet, expected;
    };
    // Facet 5 is not listed for the seam, so the result is the vertex number itself. Vertex 3 has
    // no entry at all and gives 3 in the same way, while vertex 2 on facet 0 gives its listed
    // value 0.
    for (const Corner& c : {Corner{0x6B6B6B6B, 4, 1}, Corner{0x6B6B6B6B, 5, 0x6B6B6B6B}, Corner{2, 0, 0}, Corner{3, 0, 3}})
        EXPECT_EQ(map->getMapIndex(c.vertex, c.facet), c.expected) << c.vertex << " " << c.facet;
    // A facet given again changes its value; negative numbers are refused.
    EXPECT_TRUE(map->setDctIndex(2, 0, 1));
    EXPECT_EQ(map->getMapIndex(2, 0), 1);
    EXPECT_EQ(map->getDiscontinuousVerts()[1].getNumFacets(), 1);
    EXPECT_FALSE(map->setDctIndex(-1, 0, 0));
    EXPECT_FALSE(map->setDctIndex(0, -1, 0));
    EXPECT_FALSE(map->setDctIndex(0, 0, -1));
    // The refused calls leave no trace: vertex 0 has not gained an entry.
    EXPECT_EQ(map->getNumDiscontinuousVerts(), 2);

    const std::unique_ptr<OxMap> copy(map->clone());
    auto* copiedVertexMap = qobject_cast<OxVertexMap*>(copy.get());
    ASSERT_TRUE(copiedVertexMap);
    EXPECT_TRUE(*copiedVertexMap == *map);
}

TEST(VertexMap, aGeometryTakesASetOnceAndFindsAndRemovesSetsByLabel)
{
    OxGeometry geometry;
    OxVertexMap* map = vertexMapTestSeams();
    EXPECT_EQ(geometry.addUVSet(map), 0);
    // A set is refused with -1 when the geometry already has it, when it is null, or, as below,
    // when another geometry holds it.
    EXPECT_EQ(geometry.addUVSet(map), -1);
    EXPECT_EQ(geometry.addUVSet(nullptr), -1);
    OxGeometry other;
    EXPECT_EQ(other.addUVSet(map), -1);
    EXPECT_EQ(geometry.findUVSetIndexByLabel(QStringLiteral("Seams")), 0);
    // Labels are matched with regard to case.
    EXPECT_EQ(geometry.findUVSetIndexByLabel(QStringLiteral("seams")), -1);
    EXPECT_FALSE(geometry.removeUVSet(1));
    EXPECT_TRUE(geometry.removeUVSet(0));
    EXPECT_EQ(geometry.getNumUVSets(), 0);
}

class VertexMapFile : public ::testing::Test {
protected:
    // Fatal assertions here keep the test body from running, so the tests can count on m_path and
    // m_bytes being filled.
    void SetUp() override
    {
        OxScene scene;
        oxtest::buildSampleScene(scene, m_dir.path());
        vertexMapTestGeometry(scene.findNode(QStringLiteral("box")))->addUVSet(vertexMapTestSeams());
        m_path = m_dir.filePath(QStringLiteral("seams.kys"));
        ASSERT_TRUE(scene.saveScene(m_path));
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_bytes = file.readAll();
        oxScene->clear();
    }
    void TearDown() override { oxScene->clear(); }

    // Writes a copy of the saved scene with the first match of `from` after the header replaced by
    // `to`, and returns its path. m_bytes stays intact, so damages do not add up from one call to
    // the next.
    QString writeDamaged(const QByteArray& from, const QByteArray& to)
    {
        QByteArray bytes = m_bytes;
        const int at = bytes.indexOf(from, OxSceneFileFormat::kHeaderSize);
        EXPECT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        const QString path = m_dir.filePath(QStringLiteral("damaged.kys"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The changed bytes are resealed so that loading gets as far as the reader's own checks,
        // whose messages the test expects. The file is closed when the function returns, before
        // the caller loads it.
        file.write(oxtest::resealedSceneFile(bytes));
        return path;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_bytes;
};

TEST_F(VertexMapFile, theSeamsComeBackFromTheSceneFile)
{
    ASSERT_EQ(oxScene->loadScene(m_path), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxGeometry* geometry = vertexMapTestGeometry(oxScene->findNode(QStringLiteral("box")));
    const int index = geometry->findUVSetIndexByLabel(QStringLiteral("Seams"));
    ASSERT_GE(index, 0);
    auto* loaded = qobject_cast<OxVertexMap*>(geometry->getUVSet(index));
    ASSERT_TRUE(loaded);
    const std::unique_ptr<OxVertexMap> saved(vertexMapTestSeams());
    EXPECT_TRUE(*loaded == *saved);
}

TEST_F(VertexMapFile, damagedSeamsAreRefusedWithTheReadersError)
{
    const QByteArray vertex = vertexMapTestInt(0x6B6B6B6B);
    struct Damage {
        QByteArray from, to;
        const char* expected;
    };
    // A bare 2 could match almost anywhere, so the count is searched together with the seam's
    // vertex number that follows it. Both sides of a replacement have the same length, which
    // leaves later data in place. The count 0x7FFFFFFF is positive and so passes the negative
    // check, but the file cannot supply that many vertices.
    const Damage damages[] = {
        {vertexMapTestInt(0x7A7A7A7A), vertexMapTestInt(-5), "negative discontinuity index"},
        {vertexMapTestInt(2) + vertex, vertexMapTestInt(-2) + vertex, "negative number of discontinuous vertices"},
        {vertexMapTestInt(2) + vertex, vertexMapTestInt(0x7FFFFFFF) + vertex, "fewer discontinuous vertices"},
    };
    for (const Damage& damage : damages) {
        const QString path = writeDamaged(damage.from, damage.to);
        EXPECT_EQ(oxScene->loadScene(path), OxScene::Failed);
        EXPECT_TRUE(oxScene->getLastError().contains(QLatin1String(damage.expected))) << oxScene->getLastError().toStdString();
        // A failed load must not leave a partly read scene behind.
        EXPECT_EQ(oxScene->getNumNodes(), 0);
    }
}

TEST(VertexMapScript, scriptsBuildASetAndAddItToAGeometry)
{
    QTemporaryDir dir;
    oxScene->clear();
    oxtest::buildSampleScene(*oxScene, dir.path());
    // The script repeats vertexMapTestSeams with decimal numbers: 1802201963 is 0x6B6B6B6B and
    // 2054847098 is 0x7A7A7A7A. A change to the helper has to be made here too. Name and label are
    // set apart, differing in case, to show that they are separate properties.
    OxScript script(QStringLiteral("var oGeometry = Scene.findNode( \"box\" ).getObject().getCurrentShape().getGeometry();\n"
                                   "var oUV = new OxVertexMap( 1 );\n"
                                   "oUV.appendPnt2Vec( new OxVec3( 0.25, 0.75, 0 ) );\n"
                                   "oUV.appendPnt2Vec( new OxVec3( 1, 0, 0 ) );\n"
                                   "oUV.setDctIndex( 1802201963, 4, 1 );\n"
                                   "oUV.setDctIndex( 1802201963, 9, 2054847098 );\n"
                                   "oUV.setDctIndex( 2, 0, 0 );\n"
                                   "oUV.name = \"seams\";\n"
                                   "oUV.setLabel( \"Seams\" );\n"
                                   "oGeometry.addUVSet( oUV );\n"
                                   "oGeometry.removeUVSet( oGeometry.findUVSetIndexByLabel( \"default\" ) );\n"));
    ASSERT_TRUE(script.execute()) << script.getError().toStdString();
    OxGeometry* geometry = vertexMapTestGeometry(oxScene->findNode(QStringLiteral("box")));
    EXPECT_EQ(geometry->findUVSetIndexByLabel(QStringLiteral("default")), -1);
    // The set is found by its label rather than a fixed index, as the script has removed another
    // set.
    auto* built = qobject_cast<OxVertexMap*>(geometry->getUVSet(geometry->findUVSetIndexByLabel(QStringLiteral("Seams"))));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->getName(), QStringLiteral("seams"));
    const std::unique_ptr<OxVertexMap> expected(vertexMapTestSeams());
    EXPECT_TRUE(*built == *expected);
    oxScene->clear();
}

namespace {

// A strip of a triangle, a quad and a pentagon sharing vertex 2, with its
// UV set 1 a vertex map whose vertex 2 takes other values on facets 1 and 2.
TEST(AlternateUVMesh, cornersTakeTheMapsValueForTheirVertexAndFacet)
{
    for (bool subdivided : {false, true}) {
        SCOPED_TRACE(subdivided);
        std::unique_ptr<OxPolyMesh> mesh(subdivided ? new OxSubDMesh : new OxPolyMesh);
        for (int i = 0; i < 8; ++i)
            mesh->addVertex(OxVec3(float(i), float(i % 2), 0));
        mesh->beginEdit(true);
        for (const std::vector<int>& face : {std::vector<int>{0, 1, 2}, {1, 3, 4, 2}, {2, 4, 5, 6, 7}}) {
            mesh->startFace();
            for (int v : face)
                mesh->addFaceEdge(v);
            mesh->finishFace();
        }
        mesh->finishEdit();
        auto* map = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("second"));
        // Value i has x = i / 10, so a value read back shows which index it came from: value 9
        // gives 0.9.
        for (int i = 0; i < 10; ++i)
            map->appendPnt2Vec(OxVec3(float(i) / 10.0f, 0.5f, 0));
        map->setDctIndex(2, 1, 8);
        map->setDctIndex(2, 2, 9);
        mesh->addUVSet(map);
        std::unique_ptr<OxPolyMesh> copy(mesh->createAlternateUVMesh(map));
        ASSERT_TRUE(copy);
        // The copy keeps the class of its source, so a subdivision mesh stays one.
        EXPECT_EQ(copy->inherits("OxSubDMesh"), subdivided);
        ASSERT_TRUE(copy->getUVs());
        EXPECT_EQ(copy->getUVs()->getNumValues(), 10);
        EXPECT_FLOAT_EQ(copy->getUVs()->getPnt2Value(9).x, 0.9f);
        EXPECT_EQ(copy->getTrisPtr()[0].uv[2], 2);
        // Facets are numbered in the order they were added, across triangles, quads and polygons.
        // The first quad is therefore facet 1, and its corner 3 is vertex 2, which the map sends
        // to 8. The triangle is facet 0, has no entry and keeps 2.
        EXPECT_EQ(copy->getQuadsPtr()[0].uv[3], 8);
        EXPECT_EQ(copy->getQuadsPtr()[0].uv[1], 3);
        // Polygon corners share one array, and `first` is where a polygon's run starts. Corner 0
        // is vertex 2 on facet 2, giving 9; corner 4 is vertex 7, giving 7.
        EXPECT_EQ(copy->getPolyUVsPtr()[copy->getPolysPtr()[0].first], 9);
        EXPECT_EQ(copy->getPolyUVsPtr()[copy->getPolysPtr()[0].first + 4], 7);
        // The source keeps its own corners.
        EXPECT_EQ(mesh->getQuadsPtr()[0].uv[3], -1);
        // A plain map is refused even with the same Pnt2Map type, and so is null; both give a null
        // mesh.
        OxMap plain(OxMap::Pnt2Map);
        EXPECT_FALSE(mesh->createAlternateUVMesh(&plain));
        EXPECT_FALSE(mesh->createAlternateUVMesh(nullptr));
    }
}

} // namespace
