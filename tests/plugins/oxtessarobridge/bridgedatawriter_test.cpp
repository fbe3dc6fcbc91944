// Node records as the modeller reads them, parsed by a Python struct reader.
#include "bridgetestsupport.h"
#include "oxbridgetestprop.h"

#include "oxapp.h"
#include "oxbridgedatawriter.h"
#include "oxbridgemapcopies.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtestfolder.h"
#include "oxtexture.h"

#include "oxtesthelpers.h"
#include <QDir>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Non-numeric entries come out as 0, because QJsonValue::toInt() falls back to that.
QVector<int> ints(const QJsonArray& array)
{
    QVector<int> values;
    for (const QJsonValue& value : array)
        values.append(value.toInt());
    return values;
}

// Compares a JSON array with the expected numbers within 1e-5, since float values do not survive
// the trip through JSON digit for digit. The size is asserted first so that the loop cannot index
// past the end. That ASSERT leaves this helper alone: the calling test is marked failed but goes
// on.
void expectNear(const QJsonArray& actual, std::initializer_list<double> expected)
{
    ASSERT_EQ(actual.size(), int(expected.size()));
    int i = 0;
    // The message is built after the comparison has already advanced i, hence the i - 1: a
    // mismatch in the first entry reads "entry 0".
    for (double value : expected)
        EXPECT_NEAR(actual.at(i++).toDouble(), value, 1e-5) << "entry " << i - 1;
}

// Builds a prop with two contrasting materials. Skin has plain numbers plus a colour and a bump
// map, while Cloth has maps on the glossiness and opacity controls and no colour or bump map, so
// one record covers both ways a material is sent.
class BridgeDataWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies left by an earlier test would otherwise be there for the writer to find.
        QDir(OxBridgeMapCopies::folder()).removeRecursively();
        skin = new OxDefaultMaterial(QStringLiteral("Skin"));
        skin->setDiffuseColor(QColor(255, 128, 0));
        skin->setSpecularColor(QColor(51, 102, 153));
        // Goes out inverted: the record is expected to hold 1 - 0.25 = 0.75. Opacity and bump
        // strength are expected unchanged.
        skin->setGlossinessStrength(0.25f);
        skin->setBaseOpacity(0.8f);
        skin->setBumpStrength(0.5f);
        skin->setColorMap(oxtest::writeImageMap(m_folder.filePath(QStringLiteral("maps/skin.png")), 0xffff8000));
        skin->setBumpMap(oxtest::writeImageMap(m_folder.filePath(QStringLiteral("maps/bump.png")), 0xff808080));
        cloth = new OxDefaultMaterial(QStringLiteral("Cloth"));
        // A map on the control, not a number, is what makes the record carry 1 for this value; the
        // opacity map below does the same.
        cloth->getGlossinessControl()->setMap(oxtest::writeImageMap(m_folder.filePath(QStringLiteral("gloss.png")), 0xff000000));
        cloth->getOpacityControl()->setMap(oxtest::writeImageMap(m_folder.filePath(QStringLiteral("cut.png")), 0xffffffff));
        prop.reset(oxtest::makeBridgeTestProp(skin, cloth));
    }

    OxTestFolder m_folder;
    OxDefaultMaterial* skin = nullptr;
    OxDefaultMaterial* cloth = nullptr;
    std::unique_ptr<OxNode> prop;
};

// Walks through one whole record: sizes, vertices, UVs, the two materials and then the faces. The
// sizes are asserted before entries are indexed, so a short record fails cleanly.
TEST_F(BridgeDataWriter, thePropsRecordHoldsItsMeshMaterialsAndFacesGroupedByMaterial)
{
    int size = 0;
    const QJsonObject record = bridgetest::parsedRecord(prop.get(), &size);
    ASSERT_FALSE(record.isEmpty());
    // Both figures come from the parsed record and have to agree with what the writer announced
    // before anything was written.
    EXPECT_EQ(record.value("bytes").toInt(), size);
    EXPECT_EQ(record.value("size").toInt(), size);
    EXPECT_EQ(record.value("label").toString(), QStringLiteral("Test Prop"));
    const QJsonArray vertices = record.value("vertices").toArray();
    ASSERT_EQ(vertices.size(), 8);
    expectNear(vertices.at(6).toArray(), {3.0, 0.5, 0.0});
    const QJsonArray uvs = record.value("uvs").toArray();
    ASSERT_EQ(uvs.size(), 8);
    expectNear(uvs.at(7).toArray(), {25.0 / 30, 1.0});

    const QJsonArray materials = record.value("materials").toArray();
    ASSERT_EQ(materials.size(), 2);
    const QJsonObject first = materials.at(0).toObject();
    EXPECT_EQ(first.value("tags").toString(), QStringLiteral("mcsgtb"));
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("Skin"));
    // Colour channels travel as fractions of 255, so the green of 128 arrives as about 0.50196.
    expectNear(first.value("diffuse").toArray(), {1.0, 128 / 255.0, 0.0});
    expectNear(first.value("specular").toArray(), {51 / 255.0, 102 / 255.0, 153 / 255.0});
    EXPECT_NEAR(first.value("g").toDouble(), 0.75, 1e-6);
    EXPECT_NEAR(first.value("t").toDouble(), 0.8, 1e-6);
    EXPECT_NEAR(first.value("bump").toDouble(), 0.5, 1e-6);
    // The two maps are different files in one folder, and both sources are compared with this one
    // string, so a source names the folder without the file.
    const QString mapFolder = OxFileIO::getFilePath(m_folder.filePath(QStringLiteral("maps/skin.png")));
    EXPECT_EQ(first.value("diffuseSource").toString(), mapFolder);
    EXPECT_EQ(first.value("bumpSource").toString(), mapFolder);
    for (const char* key : {"diffuseCopy", "bumpCopy"}) {
        const QString copy = first.value(key).toString();
        EXPECT_TRUE(copy.startsWith(OxBridgeMapCopies::folder() + QLatin1Char('/'))) << copy.toStdString();
        EXPECT_TRUE(bridgetest::pillowDecodes(copy)) << copy.toStdString();
    }
    // Mapped glossiness and opacity send 1; no colour maps, empty strings.
    const QJsonObject second = materials.at(1).toObject();
    // Exact comparison is fine here, as 1.0 has an exact floating-point form.
    EXPECT_EQ(second.value("g").toDouble(), 1.0);
    EXPECT_EQ(second.value("t").toDouble(), 1.0);
    for (const char* key : {"diffuseSource", "diffuseCopy", "bumpSource", "bumpCopy"})
        EXPECT_TRUE(second.value(key).toString().isEmpty()) << key;

    // The face of material 5 has no material to go with and is not sent, nor counted.
    const QJsonArray faces = record.value("faces").toArray();
    // Expected faces in the order they are sent: both faces of material 0, then both of material
    // 1. The tag follows the corner count: Q has four corners, P five and T three.
    const struct {
        const char* tag;
        int material;
        QVector<int> vertices;
    } expected[] = {{"Q", 0, {0, 1, 2, 3}}, {"P", 0, {1, 4, 6, 5, 2}}, {"T", 1, {0, 1, 2}}, {"T", 1, {2, 5, 7}}};
    ASSERT_EQ(faces.size(), 4);
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        const QJsonObject face = faces.at(f).toObject();
        EXPECT_EQ(face.value("tag").toString(), QLatin1String(expected[f].tag));
        EXPECT_EQ(face.value("material").toInt(), expected[f].material);
        // Each corner is a list with the vertex index first and the UV index second. The test prop
        // has eight of both and numbers them alike, so the two must be equal; only the vertex
        // index is collected for the comparison with the table.
        QVector<int> corners;
        for (const QJsonValue& corner : face.value("corners").toArray()) {
            const QVector<int> indices = ints(corner.toArray());
            corners.append(indices.at(0));
            EXPECT_EQ(indices.at(1), indices.at(0)) << "the UV index";
        }
        EXPECT_EQ(corners, expected[f].vertices);
    }
}

// Tries no room at all, a few bytes, half the record and one byte too few. Each has to return 0
// and leave what lies beyond the capacity alone.
TEST_F(BridgeDataWriter, aBufferSmallerThanTheRecordIsNeverWrittenPast)
{
    OxBridgeDataWriter writer(prop.get(), QStringLiteral("closing"));
    ASSERT_GT(writer.getSize(), 0);
    for (int capacity : {0, 3, writer.getSize() / 2, writer.getSize() - 1}) {
        SCOPED_TRACE(capacity);
        // The buffer is really 16 bytes longer than the record and filled with a marker, so an
        // overrun lands in memory the test owns and shows up as a changed byte.
        QByteArray buffer(writer.getSize() + 16, '\x5a');
        EXPECT_EQ(writer.write(buffer.data(), capacity), 0);
        // Only the part from capacity onwards has to be untouched. With capacity 3 that is
        // everything but the first three bytes, which the writer may have filled before it gave
        // up.
        EXPECT_EQ(buffer.mid(capacity), QByteArray(buffer.size() - capacity, '\x5a'));
    }
    // Either message will do, because it depends on which piece of the record met the end of the
    // buffer.
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Error writting node to shared memory map.")) ||
                oxtest::readLog().contains(QStringLiteral("Error writting string to shared memory map.")));
    // A null buffer is refused even when the stated capacity is large enough.
    EXPECT_EQ(writer.write(nullptr, writer.getSize()), 0);
}

TEST_F(BridgeDataWriter, aNodeWithoutObjectGivesAnEmptyRecord)
{
    OxNode empty(QStringLiteral("empty"));
    OxBridgeDataWriter writer(&empty, QString());
    char byte = 0;
    EXPECT_EQ(writer.getSize(), 0);
    EXPECT_EQ(writer.write(&byte, 1), 0);
}

// After the conversion even the former triangles carry the four-corner tag, and the patches still
// have to come out sorted by material.
TEST_F(BridgeDataWriter, aSubdividedPropGoesAsQuadPatchesGroupedByMaterial)
{
    ASSERT_TRUE(OxSubDShape::convertToSubD(prop.get(), 2));
    const QJsonArray faces = bridgetest::parsedRecord(prop.get()).value("faces").toArray();
    // Two triangles of material 1; the quad and the pentagon's fan of three of material 0.
    QVector<int> materials;
    for (const QJsonValue& value : faces) {
        const QJsonObject face = value.toObject();
        EXPECT_EQ(face.value("tag").toString(), QStringLiteral("Q"));
        materials.append(face.value("material").toInt());
    }
    // One comparison checks both number and order: 1 patch from the quad and 3 from the pentagon
    // make four of material 0, followed by two of material 1.
    EXPECT_EQ(materials, (QVector<int>{0, 0, 0, 0, 1, 1}));
}

// Sends an imported figure instead of a hand-made prop. It does not use the fixture, so it clears
// the global scene and the queued answers itself, before and after.
TEST(BridgeFigureRecord, theImportedFigureGoesWeldedWithItsMaterialsAndFacesInMaterialOrder)
{
    oxScene->clear();
    OxQuestions::reset();
    OxTestFolder folder;
    OxSkeleton* figure = bridgetest::importTestFigure(folder);
    ASSERT_TRUE(figure);

    int size = 0;
    const QJsonObject record = bridgetest::parsedRecord(figure, &size);
    // A second writer on the same figure gives access to the geometry, against which the parsed
    // vertices are compared index by index.
    OxBridgeDataWriter writer(figure, QString());
    ASSERT_TRUE(writer.geometry());
    EXPECT_EQ(record.value("bytes").toInt(), size);
    EXPECT_EQ(record.value("label").toString(), figure->getLabel());
    const QJsonArray vertices = record.value("vertices").toArray();
    ASSERT_EQ(vertices.size(), writer.geometry()->getNumVertices());
    for (int v = 0; v < vertices.size(); ++v) {
        // The record holds a tenth of the geometry's coordinates, so a vertex at 10 is sent as 1.
        const OxVec3 p = writer.geometry()->getVerticesPtr()[v] * 0.1f;
        expectNear(vertices.at(v).toArray(), {p.x, p.y, p.z});
    }
    QStringList names;
    for (const QJsonValue& material : record.value("materials").toArray())
        names.append(material.toObject().value("name").toString());
    // Checks for presence only, so the order of the materials and further ones do not matter.
    EXPECT_TRUE(names.contains(QStringLiteral("Skin")) && names.contains(QStringLiteral("Shirt")))
        << names.join(',').toStdString();
    const QJsonArray faces = record.value("faces").toArray();
    EXPECT_EQ(faces.size(), 6);
    // Starts at 1 to compare each face with the one before it. Equal neighbours are allowed, since
    // several faces may share a material.
    for (int f = 1; f < faces.size(); ++f)
        EXPECT_LE(faces.at(f - 1).toObject().value("material").toInt(), faces.at(f).toObject().value("material").toInt());
    oxScene->clear();
}

} // namespace
