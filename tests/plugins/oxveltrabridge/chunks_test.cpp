// The chunks as the Veltra application reads them (a Python struct reader)
// and the chunks it sends, lying ones among them.
#include "veltratestsupport.h"

#include "cchunkcursor.h"
#include "cgeometrychunk.h"
#include "cmaterialchunk.h"
#include "cnoderecord.h"
#include "cobjectinfochunk.h"
#include "csharedmapreader.h"
#include "oxapp.h"
#include "oxbridgetestprop.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxsubdshape.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace CBridgeData;

namespace {

// The buffer is exactly size() bytes long, so a size() that disagrees with write() shows up in the
// returned count or as bytes left on the cursor.
QByteArray written(CDummyChunk& chunk)
{
    QByteArray bytes(chunk.size(), '\0');
    CChunkCursor cursor(reinterpret_cast<uchar*>(bytes.data()), qint64(bytes.size()));
    EXPECT_EQ(chunk.write(cursor), chunk.size());
    EXPECT_EQ(cursor.remaining(), 0);
    return bytes;
}

// Compares the chunk's own size field with the byte count found by the reader, which steps over
// chunks by that field.
QJsonObject onlyChunk(CDummyChunk& chunk)
{
    const QJsonArray chunks = veltratest::parsedChunks(written(chunk));
    EXPECT_EQ(chunks.size(), 1);
    const QJsonObject parsed = chunks.at(0).toObject();
    EXPECT_EQ(parsed.value("size").toInt(), parsed.value("bytes").toInt()) << "the size field is not what was written";
    return parsed;
}

QList<int> ints(const QJsonValue& value)
{
    QList<int> list;
    for (const QJsonValue& item : value.toArray())
        list << item.toInt();
    return list;
}

// Gives each test a fresh prop with two labelled materials. The names (skin, cloth) differ from
// the labels (Skin, Cloth) in case, so a test can tell which of the two was written.
class WrittenChunks : public ::testing::Test {
protected:
    void SetUp() override
    {
        skin = new OxDefaultMaterial(QStringLiteral("skin"));
        skin->setLabel(QStringLiteral("Skin"));
        cloth = new OxDefaultMaterial(QStringLiteral("cloth"));
        cloth->setLabel(QStringLiteral("Cloth"));
        prop.reset(oxtest::makeBridgeTestProp(skin, cloth));
    }
    OxShape* shape() const { return prop->getObject()->getCurrentShape(); }
    // Null when the current shape's geometry is of another class, because qobject_cast checks the
    // type.
    OxPolyMesh* mesh() const { return qobject_cast<OxPolyMesh*>(shape()->getGeometry()); }
    // The tests create no file at this path; they compare the path string alone.
    QString map(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    OxDefaultMaterial* skin;
    OxDefaultMaterial* cloth;
    std::unique_ptr<OxNode> prop;
};

TEST_F(WrittenChunks, geometryIsTrianglesByMaterialInTheVeltraFrame)
{
    CGeometryChunk chunk(mesh(), shape());
    const QJsonObject geometry = onlyChunk(chunk);
    EXPECT_EQ(geometry.value("tag").toString(), QStringLiteral("eGtc"));

    const QJsonArray vertices = geometry.value("vertices").toArray();
    ASSERT_EQ(vertices.size(), 8);
    for (int v = 0; v < 8; ++v) {
        const OxVec3& p = mesh()->getVerticesPtr()[v];
        const QJsonArray written = vertices.at(v).toArray();
        // The factor is 25/512, which is exactly 1/20.48. A float times that fits a double without
        // rounding, so an exact comparison works: 20.48 units become 1.
        EXPECT_EQ(written.at(0).toDouble(), double(p.x) * 0.048828125);
        EXPECT_EQ(written.at(1).toDouble(), double(p.y) * 0.048828125);
        // Z changes sign as well as scale, while x and y keep their signs.
        EXPECT_EQ(written.at(2).toDouble(), -double(p.z) * 0.048828125);
    }
    const QJsonArray uvs = geometry.value("uvs").toArray();
    ASSERT_EQ(uvs.size(), 8);
    const OxPnt2 uv = mesh()->getUVs()->getPnt2ArrayPtr()[6];
    // U is sent as it is and V is negated, not subtracted from 1: a V of 0.25 goes out as -0.25.
    EXPECT_EQ(uvs.at(6).toArray().at(0).toDouble(), double(uv.x));
    EXPECT_EQ(uvs.at(6).toArray().at(1).toDouble(), -double(uv.y));
    EXPECT_EQ(geometry.value("names").toArray(), QJsonArray({"Skin", "Cloth"}));

    // Material 0: the quad as (0,1,2) (0,2,3), the pentagon as a fan; then
    // material 1's triangles. The triangle of material 5 is not written, nor counted.
    const QList<QList<int>> expected = {{0, 0, 1, 2}, {0, 0, 2, 3}, {0, 1, 4, 6}, {0, 1, 6, 5},
                                        {0, 1, 5, 2}, {1, 0, 1, 2}, {1, 2, 5, 7}};
    const QJsonArray triangles = geometry.value("triangles").toArray();
    ASSERT_EQ(triangles.size(), expected.size());
    // Counts the 7 triangles written, not the polygons of the mesh: the quad counts as 2 and the
    // pentagon as 3.
    EXPECT_EQ(chunk.faceCount(), expected.size());
    for (int t = 0; t < triangles.size(); ++t) {
        const QJsonObject triangle = triangles.at(t).toObject();
        // Builds a row in the form of `expected`, the material and then three vertices: {0, 1, 4,
        // 6} is material 0 with vertices 1, 4 and 6, the first triangle of the pentagon's fan.
        QList<int> seen{triangle.value("material").toInt()};
        for (const QJsonValue& corner : triangle.value("corners").toArray()) {
            const QList<int> indices = ints(corner);
            seen << indices.at(0);
            // Entry 0 of a corner is its vertex and entry 2 its UV; entry 1 is not compared here.
            EXPECT_EQ(indices.at(2), indices.at(0)) << "each corner's UV is its vertex's in the test prop";
        }
        EXPECT_EQ(seen, expected.at(t)) << "triangle " << t;
    }
}

TEST_F(WrittenChunks, materialsCarryTheirValuesAndMaps)
{
    // The skin gets both a value map and a colour map, which compete for the first map slot.
    skin->getDiffuseStrengthControl()->setMap(new OxTexture(map("skin-value.png")));
    skin->setColorMap(new OxTexture(map("skin-colour.png")));
    skin->setBumpMap(new OxTexture(map("bump.png")));
    skin->setBaseOpacity(0.5f);
    skin->setDiffuseColor(QColor::fromRgbF(1.0, 0.5, 0.0));
    skin->setReflectionStrength(0.2f);
    skin->getRefractionStrengthControl()->setValue(0.6f);
    cloth->setReflectionStrength(0.3f);
    CMaterialChunk chunk(shape(), true);
    const QJsonObject written = onlyChunk(chunk);
    EXPECT_EQ(written.value("tag").toString(), QStringLiteral("aMtc"));
    // The constructor's second argument comes out as this field, with true written as 1.
    EXPECT_EQ(written.value("unchanged").toInt(), 1);
    const QJsonArray materials = written.value("materials").toArray();
    ASSERT_EQ(materials.size(), 2);

    const QJsonObject first = materials.at(0).toObject();
    // The written name is a prefix and the material's label; its name, skin in lower case, is not
    // used.
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("mat_Skin"));
    const QJsonArray values = first.value("values").toArray();
    // Values are identified by position alone, so their order must not change: 0 is the opacity, 1
    // and 2 are red and green of the diffuse colour, 14 the reflection, 15 the index of refraction
    // and 18 the bump strength.
    ASSERT_EQ(values.size(), 19);
    EXPECT_FLOAT_EQ(float(values.at(0).toDouble()), 0.5f);
    EXPECT_FLOAT_EQ(float(values.at(1).toDouble()), 1.0f);
    // QColor stores a channel in 16 bits, so 0.5 does not come back exactly; the expected value is
    // read back from the material for that reason.
    EXPECT_FLOAT_EQ(float(values.at(2).toDouble()), float(skin->getDiffuseColor().greenF()));
    // Reflection 0.2 and refraction 0.6 give (0.2 + 0.6) / 2 = 0.4.
    EXPECT_FLOAT_EQ(float(values.at(14).toDouble()), 0.4f) << "reflection is the mean with a refraction";
    EXPECT_FLOAT_EQ(float(values.at(15).toDouble()), skin->getIndexOfRefraction());
    EXPECT_FLOAT_EQ(float(values.at(18).toDouble()), skin->getBumpStrength());
    const QJsonArray maps = first.value("maps").toArray();
    EXPECT_EQ(maps.at(0).toArray().at(1).toString(), map("skin-value.png")) << "the value map goes before the colour map";
    // An unused slot still takes its place as two empty strings, which keeps the bump map at slot
    // 3.
    EXPECT_EQ(maps.at(1).toArray(), QJsonArray({"", ""}));
    EXPECT_EQ(maps.at(3).toArray().at(1).toString(), map("bump.png"));

    const QJsonObject second = materials.at(1).toObject();
    // The cloth's 0.3 is not halved: the mean is taken when there is a refraction, not with a
    // refraction of zero.
    EXPECT_FLOAT_EQ(float(second.value("values").toArray().at(14).toDouble()), 0.3f) << "no refraction: the reflection alone";
    for (const QJsonValue& pair : second.value("maps").toArray())
        EXPECT_EQ(pair.toArray(), QJsonArray({"", ""})) << "a material without maps writes empty strings";
}

TEST_F(WrittenChunks, aMaterialWithOnlyAColourMapSendsItAsTheDiffuseMap)
{
    cloth->setColorMap(new OxTexture(map("cloth.png")));
    CMaterialChunk chunk(shape(), false);
    // Materials keep the shape's order, so index 1 is the cloth. With no value map set, its colour
    // map takes slot 0.
    const QJsonArray maps = onlyChunk(chunk).value("materials").toArray().at(1).toObject().value("maps").toArray();
    EXPECT_EQ(maps.at(0).toArray().at(1).toString(), map("cloth.png"));
    for (int m = 1; m < 4; ++m)
        EXPECT_EQ(maps.at(m).toArray(), QJsonArray({"", ""}));
}

TEST_F(WrittenChunks, withoutShapeNothingIsNamedOrWritten)
{
    // Triangles go out by the shape's materials, so without a shape there are none to go through.
    // The vertices come from the mesh and are still sent.
    CGeometryChunk geometry(mesh(), nullptr);
    const QJsonObject parsed = onlyChunk(geometry);
    EXPECT_EQ(parsed.value("triangles").toArray().size(), 0);
    EXPECT_EQ(parsed.value("vertices").toArray().size(), 8);
    CMaterialChunk materials(nullptr, false);
    EXPECT_EQ(onlyChunk(materials).value("materials").toArray().size(), 0);
}

TEST_F(WrittenChunks, aNodeRecordIsItsThreeChunksBackToBack)
{
    oxScene->addNode(prop.get());
    const CNodeRecord record(prop.get(), 320, 2, true);
    QByteArray bytes(int(record.size()), '\0');
    // The buffer is made from size() before anything is written, so size() has to foresee the
    // total of the three chunks exactly.
    ASSERT_EQ(record.write(reinterpret_cast<uchar*>(bytes.data()), bytes.size()), record.size());
    const QJsonArray chunks = veltratest::parsedChunks(bytes);
    // The fixture's unique_ptr still owns the node, so it is taken out of the scene before the
    // fixture deletes it.
    oxScene->removeNode(prop.get());
    ASSERT_EQ(chunks.size(), 3);
    QStringList tags;
    for (const QJsonValue& chunk : chunks) {
        tags << chunk.toObject().value("tag").toString();
        EXPECT_EQ(chunk.toObject().value("size").toInt(), chunk.toObject().value("bytes").toInt());
    }
    EXPECT_EQ(tags, QStringList({"bOtc", "eGtc", "aMtc"}));
    const QJsonObject info = chunks.at(0).toObject();
    EXPECT_EQ(info.value("name").toString(), QStringLiteral("Test Prop"));
    EXPECT_EQ(info.value("index").toInt(), 2);
    EXPECT_EQ(info.value("time").toInt(), 320);
    EXPECT_EQ(info.value("step").toInt(), oxScene->getTimeStep());
    // The record's last argument works the other way round from the material chunk's: true here
    // gives unchanged 0, and false in the subdivision test gives 1.
    EXPECT_EQ(chunks.at(2).toObject().value("unchanged").toInt(), 0);

    // A view too small writes nothing and says so.
    EXPECT_EQ(record.write(reinterpret_cast<uchar*>(bytes.data()), bytes.size() - 1), 0);
    // The view was one byte short, and the return value was 0, not the count of the part that
    // would have fitted.
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Error writing node to shared memory map.")));
}

TEST_F(WrittenChunks, aSubdividedWeldSendsEachPatchAsTwoTriangles)
{
    // Converts the fixture's own prop, so the record below is built from the subdivision shape and
    // not from the polygon mesh that SetUp made.
    OxSubDShape* subd = OxSubDShape::convertToSubD(prop.get(), 1);
    ASSERT_NE(subd, nullptr);
    oxScene->addNode(prop.get());
    const CNodeRecord record(prop.get(), 0, 0, false);
    QByteArray bytes(int(record.size()), '\0');
    ASSERT_EQ(record.write(reinterpret_cast<uchar*>(bytes.data()), bytes.size()), record.size());
    const QJsonArray chunks = veltratest::parsedChunks(bytes);
    oxScene->removeNode(prop.get());
    ASSERT_EQ(chunks.size(), 3);
    const QJsonObject geometry = chunks.at(1).toObject();
    EXPECT_EQ(geometry.value("size").toInt(), geometry.value("bytes").toInt());
    EXPECT_EQ(geometry.value("normals").toArray().size(), 0);
    const QVector<OxSubDPatch> patches = subd->getSubDMesh()->getPatches();
    const QJsonArray triangles = geometry.value("triangles").toArray();
    // Patch n becomes triangles 2n and 2n + 1, so patch 1 is looked for at triangles 2 and 3.
    ASSERT_EQ(triangles.size(), 2 * patches.size());
    const OxSubDPatch& patch = patches.at(1);
    QList<int> first, second;
    for (const QJsonValue& corner : triangles.at(2).toObject().value("corners").toArray())
        first << ints(corner).at(0);
    for (const QJsonValue& corner : triangles.at(3).toObject().value("corners").toArray())
        second << ints(corner).at(0);
    // The patch is split along the diagonal from its corner 0 to its corner 2, which both
    // triangles share.
    EXPECT_EQ(first, QList<int>({patch.vertex[0], patch.vertex[1], patch.vertex[2]}));
    EXPECT_EQ(second, QList<int>({patch.vertex[0], patch.vertex[2], patch.vertex[3]}));
    const OxVec3 p = subd->getSubDMesh()->getVerticesPtr()[4];
    const QJsonArray vertex = geometry.value("vertices").toArray().at(4).toArray();
    // The expected value divides in float and widens afterwards. Computing it in double, as for a
    // polygon mesh, could differ in the last bits and fail the exact comparison.
    EXPECT_EQ(vertex.at(0).toDouble(), double(p.x / 20.48f)) << "a subdivision mesh scales in single precision";
    EXPECT_EQ(vertex.at(2).toDouble(), double(-p.z / 20.48f));
    EXPECT_EQ(geometry.value("names").toArray().size(), 2);
    EXPECT_EQ(chunks.at(2).toObject().value("materials").toArray().size(), 2);
    EXPECT_EQ(chunks.at(2).toObject().value("unchanged").toInt(), 1);
}

TEST(ReadChunks, aMeshFromVeltraBecomesAShapeWithItsMaterials)
{
    QByteArray bytes = veltratest::incomingChunks(QStringLiteral("mesh"));
    // The reader gets a bare pointer and a length, so `bytes` has to stay alive and unchanged
    // during the read. The caller owns the shape that comes back.
    std::unique_ptr<OxPolyShape> shape(
        CSharedMapReader(reinterpret_cast<uchar*>(bytes.data()), bytes.size()).readShape(oxApp->getImageMgr()));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getName(), QStringLiteral("From Veltra"));
    const OxPolyMesh* mesh = shape->getPolyMesh();
    ASSERT_EQ(mesh->getNumVertices(), 4);
    // The outgoing scale is not undone on the way in: a coordinate of 1 stays 1.
    EXPECT_EQ(mesh->getVerticesPtr()[2], OxVec3(1, 1, 0)) << "vertices come unchanged";
    EXPECT_EQ(mesh->getNumNormals(), 1);
    EXPECT_EQ(mesh->getUVs()->getNumValues(), 4);
    ASSERT_EQ(mesh->getNumTris(), 2);
    EXPECT_EQ(mesh->getTrisPtr()[1].material, 1);
    // The third corner of the second triangle has vertex 3 and UV 3, the last of the four sent, so
    // the highest valid index is covered.
    EXPECT_EQ(mesh->getTrisPtr()[1].vertex[2], 3);
    EXPECT_EQ(mesh->getTrisPtr()[1].uv[2], 3);
    ASSERT_EQ(shape->getNumMaterials(), 2);
    const auto* skin = qobject_cast<OxDefaultMaterial*>(shape->getMaterial(0));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getName(), QStringLiteral("skin"));
    EXPECT_FLOAT_EQ(skin->getBaseOpacity(), 0.75f);
    // The tolerance leaves room for a channel rounded to 8 bits, where 0.5 becomes 127/255 or
    // 128/255.
    EXPECT_NEAR(skin->getDiffuseColor().greenF(), 0.5, 0.01);
    EXPECT_FLOAT_EQ(skin->getDiffuseStrength(), 0.9f);
    EXPECT_FLOAT_EQ(skin->getBumpStrength(), 0.45f);
    EXPECT_FLOAT_EQ(skin->getRefractionStrengthControl()->getValue(), 0.25f);
    EXPECT_FLOAT_EQ(qobject_cast<OxDefaultMaterial*>(shape->getMaterial(1))->getBaseOpacity(), 1.0f);
}

TEST(ReadChunks, emptyChunksTakeTheirHeaderOnly)
{
    QByteArray bytes = veltratest::incomingChunks(QStringLiteral("empty"));
    CChunkCursor cursor(reinterpret_cast<uchar*>(bytes.data()), bytes.size());
    // The three chunks share one cursor and have to be read in this order, as each read leaves the
    // cursor at the start of the next chunk.
    CObjectInfoChunk().read(cursor);
    CGeometryChunk geometry;
    EXPECT_EQ(geometry.read(cursor), 8);
    // An empty geometry chunk yields null and not a mesh without vertices, which is why
    // readShape() below has no shape to return.
    EXPECT_EQ(geometry.takeGeometry(), nullptr);
    OxPolyShape shape;
    CMaterialChunk materials(&shape, false);
    // Returns the bytes consumed, here the 8 of the header. The null image manager is never
    // needed, as there is no material to read.
    EXPECT_EQ(materials.readMaterials(cursor, nullptr), 8);
    EXPECT_EQ(shape.getNumMaterials(), 0);
    // Reaching the end shows that none of the three reads took too few or too many bytes.
    EXPECT_EQ(cursor.remaining(), 0);
    EXPECT_EQ(CSharedMapReader(reinterpret_cast<uchar*>(bytes.data()), bytes.size()).readShape(nullptr), nullptr)
        << "without a mesh no shape is made";
}

TEST(ReadChunks, aMeshWithoutNormalsOrUVsIgnoresTheUVIndices)
{
    QByteArray bytes = veltratest::incomingChunks(QStringLiteral("bare"));
    std::unique_ptr<OxPolyShape> shape(CSharedMapReader(reinterpret_cast<uchar*>(bytes.data()), bytes.size()).readShape(nullptr));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getPolyMesh()->getNumNormals(), 0);
    EXPECT_EQ(shape->getPolyMesh()->getUVs(), nullptr);
    ASSERT_EQ(shape->getPolyMesh()->getNumTris(), 1);
    // -1 marks a corner without a UV. Keeping the index that was sent would refer to a UV set that
    // does not exist.
    EXPECT_EQ(shape->getPolyMesh()->getTrisPtr()[0].uv[1], -1);
}

// Each parameter names a chunk stream with one false statement in it, such as a negative count or
// an index outside its array.
class LyingChunks : public ::testing::TestWithParam<const char*> {};

TEST_P(LyingChunks, makeNothingAndSaySo)
{
    QByteArray bytes = veltratest::incomingChunks(QString::fromLatin1(GetParam()));
    // Without this check an unknown case name could give no bytes, and the null shape would look
    // like a correct refusal.
    ASSERT_FALSE(bytes.isEmpty());
    // The log keeps the lines of earlier cases, so the test counts before and after; one more
    // means the failure was reported once, not at several levels.
    const int before = oxtest::readLog().count(QStringLiteral("Error reading memory map"));
    EXPECT_EQ(CSharedMapReader(reinterpret_cast<uchar*>(bytes.data()), bytes.size()).readShape(nullptr), nullptr);
    EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Error reading memory map")), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LyingChunks,
                         ::testing::Values("negative-count", "count-past-end", "string-past-end", "vertex-index", "uv-index",
                                           "material-index", "cut-short"),
                         [](const auto& info) {
                             // Google Test allows letters, digits and underscores in a parameter
                             // name, so the dashes are dropped: "cut-short" becomes "cutshort".
                             QString name = QString::fromLatin1(info.param);
                             return name.remove('-').toStdString();
                         });

TEST(SceneRequests, stepAndPathAreReadWithinTheView)
{
    // Little-endian a0000000 is step 160, and the length 4 ends the path at "a.ky" although a
    // fifth byte follows. The refused ones have a length of -1, a length of 16 with 5 bytes left,
    // and 3 bytes where the step needs 4.
    const struct {
        QByteArray bytes;
        bool read;
    } cases[] = {
        {QByteArray::fromHex("a0000000") + QByteArray::fromHex("04000000") + "a.kys", true},
        {QByteArray::fromHex("00000000") + QByteArray::fromHex("ffffffff") + "a.kys", false},
        {QByteArray::fromHex("00000000") + QByteArray::fromHex("10000000") + "a.kys", false},
        {QByteArray::fromHex("000000"), false},
    };
    for (const auto& request : cases) {
        QByteArray bytes = request.bytes;
        int step = -1;
        QString path;
        EXPECT_EQ(CSharedMapReader(reinterpret_cast<uchar*>(bytes.data()), bytes.size()).readSceneRequest(step, path),
                  request.read)
            << request.bytes.toHex().toStdString();
        // On a refusal the test looks at the return value alone and expects nothing of step or
        // path.
        if (request.read) {
            EXPECT_EQ(step, 160);
            EXPECT_EQ(path, QStringLiteral("a.ky"));
        }
    }
}

} // namespace
