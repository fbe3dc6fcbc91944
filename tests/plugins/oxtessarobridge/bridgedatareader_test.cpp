// Meshes the modeller sends back: records Python writes, and records that lie.
#include "bridgetestsupport.h"

#include "oxbridgedatareader.h"
#include "oxbridgerecordsink.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxtesthelpers.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Reads one record and hands the shape to a unique_ptr; a refusal gives an empty pointer. The
// closing text is copied out even then, if the caller asked for it.
std::unique_ptr<OxPolyShape> readShape(const QByteArray& bytes, QString* text = nullptr)
{
    QString closing;
    std::unique_ptr<OxPolyShape> shape(OxBridgeDataReader(bytes.constData(), bytes.size()).readShape(closing));
    if (text)
        *text = closing;
    return shape;
}

// Null when the material at this index is of another class, so callers test the result before
// reading channels.
OxDefaultMaterial* materialAt(const OxPolyShape& shape, int index)
{
    return qobject_cast<OxDefaultMaterial*>(shape.getMaterial(index));
}

TEST(BridgeDataReader, aReturnedMeshBecomesAShapeInOurUnitWithItsMaterialsAndFaces)
{
    QString text;
    const std::unique_ptr<OxPolyShape> shape = readShape(bridgetest::incomingRecord(QStringLiteral("full")), &text);
    // ASSERT stops the test here, before a refused record leads to a null dereference below.
    ASSERT_TRUE(shape);
    EXPECT_EQ(text, QStringLiteral("done"));
    EXPECT_EQ(shape->getName(), QStringLiteral("Returned"));
    const OxPolyMesh* mesh = shape->getPolyMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getNumVertices(), 5);
    EXPECT_FLOAT_EQ(mesh->getVerticesPtr()[1].x, 12.0f);
    EXPECT_FLOAT_EQ(mesh->getVerticesPtr()[4].y, 15.0f);
    ASSERT_TRUE(mesh->getUVs());
    EXPECT_EQ(mesh->getUVs()->getNumValues(), 5);
    // The record's three faces have different corner counts, and the mesh keeps triangles, quads
    // and polygons in separate lists with separate counts.
    EXPECT_EQ(mesh->getNumTris(), 1);
    EXPECT_EQ(mesh->getNumQuads(), 1);
    EXPECT_EQ(mesh->getNumPolys(), 1);
    EXPECT_EQ(mesh->getQuadsPtr()[0].material, 1);
    EXPECT_EQ(mesh->getQuadsPtr()[0].uv[3], 3);

    ASSERT_EQ(shape->getNumMaterials(), 2);
    const OxDefaultMaterial* red = materialAt(*shape, 0);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->getName(), QStringLiteral("Red"));
    // Channels are truncated: 0.999 x 255 is 254.
    EXPECT_EQ(red->getDiffuseColor(), QColor(254, 127, 0));
    // Truncation shows here too: 0.5 x 255 is 127.5 and gives 127, where rounding would give 128.
    EXPECT_EQ(red->getSpecularColor(), QColor(127, 127, 127));
    EXPECT_FLOAT_EQ(red->getGlossinessStrength(), 0.75f);
    EXPECT_FLOAT_EQ(red->getBaseOpacity(), 0.75f);
    EXPECT_FLOAT_EQ(red->getBumpStrength(), 0.5f);
    EXPECT_FLOAT_EQ(materialAt(*shape, 1)->getBaseOpacity(), 1.0f);
}

TEST(BridgeDataReader, emptyPartsOfARecordGiveTheDefaultMaterialNoUVSetOrNoFaces)
{
    const std::unique_ptr<OxPolyShape> bare = readShape(bridgetest::incomingRecord(QStringLiteral("nomaterials")));
    ASSERT_TRUE(bare);
    // A record without materials still yields one, so a face with material index 0 has something
    // to point to.
    ASSERT_EQ(bare->getNumMaterials(), 1);
    EXPECT_EQ(bare->getMaterial(0)->getName(), QStringLiteral("default"));
    EXPECT_EQ(bare->getPolyMesh()->getUVs(), nullptr);
    EXPECT_EQ(bare->getPolyMesh()->getNumTris(), 1);

    // No faces is a valid record, not a refusal: the vertices stay and the default material is
    // still made.
    const std::unique_ptr<OxPolyShape> cloud = readShape(bridgetest::incomingRecord(QStringLiteral("nofaces")));
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->getPolyMesh()->getNumVertices(), 5);
    EXPECT_EQ(cloud->getPolyMesh()->getNumFacets(), 0);
    EXPECT_EQ(cloud->getNumMaterials(), 1);
}

// A small returned record with what each case changes in it.
struct Lies {
    quint32 labelLength = 0; // 0: the label's own
    quint32 vertexCount = 3;
    quint32 uvCount = 3;
    int materials = 1;
    quint32 faceMaterial = 0;
    quint32 vertexIndex = 2;
    quint32 uvIndex = 2;
    quint32 polygonCorners = 3;
    int cutBytes = 0;
};

// Writes a record of three vertices, up to three UVs, the materials, one polygon and a closing
// text. The defaults give a consistent record, so a case that changes one field tests the check on
// that field.
QByteArray returnedRecord(const Lies& lies)
{
    // One mebibyte is ample for the largest case, 256 materials or 256 corners; sink.size() later
    // tells how much was used.
    QByteArray buffer(1 << 20, '\0');
    OxBridgeRecordSink sink(reinterpret_cast<uchar*>(buffer.data()), buffer.size());
    // The stated length is followed by a single character, so 4000 runs far beyond the end of this
    // small record.
    if (lies.labelLength) {
        sink.putU32(lies.labelLength);
        sink.putTag('x');
    } else {
        sink.putString(QStringLiteral("mesh"));
    }
    // Only the count lies: three vertices are written whatever it says.
    sink.putU32(lies.vertexCount);
    for (int v = 0; v < 3; ++v)
        for (float coordinate : {float(v), 0.0f, 1.0f})
            sink.putF32(coordinate);
    sink.putU32(lies.uvCount);
    // At most three UV pairs are written. A count of 0 writes none, which keeps that record
    // consistent, while 0xFFFFFFFF is still followed by just 6 floats.
    for (quint32 i = 0; i < qMin(lies.uvCount, 3u) * 2; ++i)
        sink.putF32(0.5f);
    sink.putU32(quint32(lies.materials));
    for (int m = 0; m < lies.materials; ++m) {
        sink.putTag('m');
        sink.putString(QStringLiteral("m%1").arg(m));
        sink.putTag('c');
        for (int c = 0; c < 3; ++c)
            sink.putF32(1.0f);
        sink.putString(QString());
        sink.putTag('s');
        for (int c = 0; c < 3; ++c)
            sink.putF32(0.0f);
        for (char tag : {'g', 't', 'b'}) {
            sink.putTag(tag);
            sink.putF32(0.0f);
        }
        sink.putString(QString());
    }
    sink.putU32(1);
    sink.putTag('P');
    sink.putU32(lies.faceMaterial);
    sink.putU32(lies.polygonCorners);
    // Only corner 0 carries the indices under test. The others use c % 3, which stays within 0 to
    // 2, so with 256 corners nothing but the corner count can be refused.
    for (quint32 c = 0; c < lies.polygonCorners; ++c) {
        sink.putU32(c == 0 ? lies.vertexIndex : c % 3);
        sink.putU32(c == 0 ? lies.uvIndex : c % 3);
        sink.putU32(0);
    }
    sink.putString(QStringLiteral("end"));
    // Cutting from the end by 1 shortens the closing text, and by 10 reaches back into the face.
    return buffer.left(int(sink.size()) - lies.cutBytes);
}

TEST(BridgeDataReader, theHonestSmallRecordReads)
{
    Lies none;
    EXPECT_TRUE(readShape(returnedRecord(none)));
    none.uvCount = 0; // without a UV set any UV index is ignored
    none.uvIndex = 77;
    EXPECT_TRUE(readShape(returnedRecord(none)));
    none.uvCount = 3;
    // 0xFFFFFFFF is accepted even with a UV set present, unlike the index 3 that the next test
    // expects to be refused.
    none.uvIndex = 0xFFFFFFFF;
    EXPECT_TRUE(readShape(returnedRecord(none)));
}

TEST(BridgeDataReader, aRecordThatLiesIsRefusedWholeWithOneLogLine)
{
    // Indices are tried at the first bad value, such as 3 with three vertices. The vertex count
    // 0x40000000 times 12 bytes is 3 x 2^32, which wraps to 0 in 32 bits, so a size check has to
    // be done in a wider type. The 256 materials and 256 corners are really in the record, so
    // there the number itself is what is refused.
    const struct {
        const char* name;
        std::function<void(Lies&)> lie;
    } cases[] = {
        {"a label longer than the map", [](Lies& l) { l.labelLength = 4000; }},
        {"a vertex count past the end", [](Lies& l) { l.vertexCount = 0x40000000; }},
        {"a UV count past the end", [](Lies& l) { l.uvCount = 0xFFFFFFFF; }},
        {"a cut closing text", [](Lies& l) { l.cutBytes = 1; }},
        {"a cut face", [](Lies& l) { l.cutBytes = 10; }},
        {"a vertex index of V", [](Lies& l) { l.vertexIndex = 3; }},
        {"a UV index of U", [](Lies& l) { l.uvIndex = 3; }},
        {"a material index beyond the materials", [](Lies& l) { l.faceMaterial = 1; }},
        {"a material index beyond the one default",
         [](Lies& l) {
             // With no materials the one default is index 0, so 1 is the first index beyond it.
             l.materials = 0;
             l.faceMaterial = 1;
         }},
        {"256 materials", [](Lies& l) { l.materials = 256; }},
        {"256 polygon corners", [](Lies& l) { l.polygonCorners = 256; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lies lies;
        c.lie(lies);
        // The log keeps growing over the cases, so each one compares with the count taken just
        // before its own read.
        const int before = oxtest::readLog().count(QStringLiteral("Error reading memory map"));
        EXPECT_FALSE(readShape(returnedRecord(lies)));
        EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Error reading memory map")), before + 1);
    }
    // With null data the stated size of 100 must not be trusted, and the caller's text stays as it
    // was.
    QString text = QStringLiteral("kept");
    EXPECT_EQ(OxBridgeDataReader(nullptr, 100).readShape(text), nullptr);
    EXPECT_EQ(text, QStringLiteral("kept"));
}

} // namespace

namespace {

// The reader's fuzz seeds and every input the fuzzer ever crashed on end
// with a shape or a refusal; the seeds themselves read.
TEST(BridgeDataReader, everyKeptRecordEnds)
{
    const QFileInfoList files = QDir(QStringLiteral(BRIDGE_DATA_DIR)).entryInfoList(QDir::Files);
    // An empty or wrong folder would otherwise pass, as the loop would check nothing.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::unique_ptr<OxPolyShape> shape = readShape(file.readAll());
        // Only the "rec" files must give a shape. For the others it is enough that readShape()
        // returns, whether with a shape or without.
        if (info.suffix() == QLatin1String("rec"))
            EXPECT_TRUE(shape);
    }
}

} // namespace
