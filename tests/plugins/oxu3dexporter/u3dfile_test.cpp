/*
 * Writes files from blocks of known sizes and checks the layout around them: unique names, header,
 * section order, padding and priorities. Most tests fill an OxU3DOutFile, call writeFile once and
 * compare the JSON that walkU3DFile reads back. The last two make writing fail and check that no
 * partial file appears and that an earlier one survives.
 */
#include "oxtestfiles.h"
#include "oxu3doutfile.h"

#include "oxu3dio.h"
#include "oxu3dtools.h"
#include "smalldisk.h"
#include "u3dbitstream.h"
#include "u3dmodifierchain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Marks the tests' own blocks, so that they can be told from the priority updates and chains the
// writer adds. It shows as ffffff77 in the walk.
constexpr quint32 g_testBlockType = 0xFFFFFF77;

// A block of a given number of plain bytes.
class BytesBlock : public U3DBlock {
public:
    // A size of 0 is valid and gives a block with a header and no data.
    explicit BytesBlock(int size) : U3DBlock(g_testBlockType), m_size(size) {}
    int writeData(U3DBitStream& stream) override
    {
        // The bytes count up from 1, so a short block holds no zero that could be taken for
        // padding. Past 255 the value wraps to 0.
        for (int i = 0; i < m_size; ++i)
            stream.writeU8(quint8(i + 1));
        return 0;
    }

private:
    int m_size;
};

// Builds a model resource chain that owns one BytesBlock for each size, in the order given. The
// walk reports its type as 1.
std::unique_ptr<U3DModifierChain> chainOf(const char* name, std::initializer_list<int> sizes)
{
    auto chain = std::make_unique<U3DModifierChain>(name);
    chain->setChainType(U3DModifierChain::ModelResourceChain);
    for (int size : sizes)
        chain->append(std::make_unique<BytesBlock>(size));
    return chain;
}

QString typeOf(const QJsonValue& block)
{
    // JSON numbers are doubles, and block types such as ffffff77 exceed the range of int, so toInt
    // would fall back to 0.
    return QString::number(quint32(block.toObject()["type"].toDouble()), 16);
}

TEST(U3DFile, UniqueNamesCountUpFromTheBase)
{
    // One file object serves every row, because a name is only taken once an earlier call has
    // returned it.
    U3DFile file;
    // Order matters: the second request for Box takes Box_1, so asking for Box_1 itself later
    // gives Box_1_1. Names are case-sensitive, so box is still free.
    const std::pair<const char*, const char*> names[] = {{"Box", "Box"}, {"Box", "Box_1"}, {"Box", "Box_2"}, {"Box_1", "Box_1_1"},
                                                         {"box", "box"}, {"", ""},         {"", "_1"}};
    for (const auto& [base, expected] : names)
        EXPECT_EQ(file.uniqueName(base), QByteArray(expected)) << "base " << base;
}

TEST(U3DFile, AnEmptyFileIsTheHeaderWithItsMetaData)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.u3d");
    OxU3DOutFile file;
    ASSERT_EQ(file.writeFile(path), 0);

    const QJsonObject walk = oxtest::walkU3DFile(path);
    const QJsonObject header = walk["header"].toObject();
    EXPECT_EQ(walk["blocks"].toArray(), QJsonArray());
    // With no blocks the header is the whole file, so the declaration size, the file size and the
    // real length are all equal.
    EXPECT_EQ(header["declarationSize"], walk["fileLength"]);
    EXPECT_EQ(header["fileSize"], walk["fileLength"]);
    EXPECT_EQ(header["version"].toArray(), (QJsonArray{0, 0}));
    EXPECT_EQ(header["profile"], 0);
    EXPECT_EQ(header["encoding"], 106);
    EXPECT_EQ(header["dataSize"], 24);
    EXPECT_TRUE(header["paddingZero"].toBool());
    EXPECT_EQ(header["metaData"].toArray(),
              (QJsonArray{QJsonObject{{"attributes", 0}, {"key", "CreatedBy"}, {"value", "Nuvora U3D Exporter"}}}));
}

TEST(U3DFile, SectionsKeepTheirOrderSizesAndPriorities)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scene.u3d");
    OxU3DOutFile file;
    // Added first but expected after both ordinary declarations, which shows that the section
    // decides the place and not the order of the calls.
    file.addLateDeclaration(std::make_unique<BytesBlock>(2));
    file.addDeclaration(chainOf("Model", {5, 8, 1}));
    file.addDeclaration(std::make_unique<BytesBlock>(3));
    // The middle block is empty and must still get its own priority update and header.
    for (int size : {6, 0, 9})
        file.addContinuation(std::make_unique<BytesBlock>(size));
    ASSERT_EQ(file.writeFile(path), 0);

    const QJsonObject walk = oxtest::walkU3DFile(path);
    const QJsonArray blocks = walk["blocks"].toArray();
    const QString priorityUpdate = QStringLiteral("ffffff15"), chain = QStringLiteral("ffffff14"),
                  test = QStringLiteral("ffffff77");
    // (type, priority or data size)
    const std::vector<std::pair<QString, int>> expected = {{priorityUpdate, 0}, {chain, -1}, {test, 3},           {test, 2},
                                                           {priorityUpdate, 1}, {test, 6},   {priorityUpdate, 2}, {test, 0},
                                                           {priorityUpdate, 3}, {test, 9}};
    ASSERT_EQ(blocks.size(), int(expected.size()));
    // Priority 0 opens the declarations, and each continuation follows an update one higher: 1, 2,
    // 3. The chain matches neither branch below, so its -1 is never compared; its size is checked
    // after the loop.
    for (size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject block = blocks[int(i)].toObject();
        SCOPED_TRACE(testing::Message() << "block " << i);
        EXPECT_EQ(typeOf(block), expected[i].first);
        EXPECT_TRUE(block["paddingZero"].toBool());
        EXPECT_EQ(block["metaDataSize"], 0);
        if (expected[i].first == priorityUpdate) {
            EXPECT_EQ(block["priority"], expected[i].second);
        } else if (expected[i].first == test) {
            EXPECT_EQ(block["dataSize"], expected[i].second);
        }
    }

    // The chain's size holds its own padded data and every nested block whole.
    const QJsonObject model = blocks[1].toObject();
    EXPECT_EQ(model["name"], "Model");
    EXPECT_EQ(model["chainType"], 1);
    const QJsonArray nested = model["nested"].toArray();
    ASSERT_EQ(nested.size(), 3);
    // The chain's own data is the name length (2), the five letters of Model, the chain type (4)
    // and the attributes (4), which makes 15. One byte pads that to 16, and the count of nested
    // blocks adds 4, giving 20.
    const int ownData = 2 + 5 + 4 + 4 + 1 /* padding */ + 4;
    // A nested block takes 12 bytes of header and its data padded to a multiple of four: 5 and 8
    // both take 8, and 1 takes 4. The total is 20 + 20 + 20 + 16 = 76.
    EXPECT_EQ(model["dataSize"], ownData + (12 + 8) + (12 + 8) + (12 + 4));
    // The recorded data sizes leave the padding out, although the chain's total includes it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nested[i].toObject()["dataSize"], (QJsonArray{5, 8, 1})[i]);

    const QJsonObject header = walk["header"].toObject();
    // Block 4 is the update to priority 1, the first block after the declarations, so its offset
    // is where that section ends.
    EXPECT_EQ(header["declarationSize"], blocks[4].toObject()["offset"]);
    EXPECT_EQ(header["fileSize"], walk["fileLength"]);
    EXPECT_EQ(walk["fileLength"].toInt(), oxtest::fileBytes(path).size());
}

TEST(U3DFile, AFileThatCannotBeWrittenIsRefusedAndLeavesNothing)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("no/such/folder/scene.u3d");
    OxU3DOutFile file;
    file.addDeclaration(std::make_unique<BytesBlock>(4));
    EXPECT_EQ(file.writeFile(missing), U3DFile::ioFailure);
    EXPECT_FALSE(QFile::exists(missing));

    // A write that would pass the format's 32-bit positions is refused.
    const QString large = folder.filePath("large.u3d");
    {
        // The inner block destroys the writer before the folder is checked, so anything it leaves
        // behind on closing would be found.
        OxU3DIO io(large);
        ASSERT_EQ(io.seek(0xFFFFFFF0u), 0);
        // 0xFFFFFFF0 plus 16 is 0x100000000, one more than 32 bits can hold. The seek alone still
        // fits and succeeds.
        const char bytes[32] = {};
        EXPECT_NE(io.writeBytes(bytes, 16), 0);
    }
    EXPECT_FALSE(QFile::exists(large));
}

TEST(U3DFile, AWriteFailingHalfWayKeepsThePreviousFile)
{
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QByteArray previous("the scene written before");
    // The earlier scene has to be on the disk before fill uses up the room.
    const QString path = disk.put(QStringLiteral("scene.u3d"), previous);
    disk.fill(16 * 1024);

    OxU3DOutFile file;
    // 200 KiB in a single block, more than the filled disk can take, so the failure comes during
    // the write and not on opening.
    file.addContinuation(std::make_unique<BytesBlock>(200 * 1024));
    EXPECT_EQ(file.writeFile(path), U3DFile::ioFailure);
    EXPECT_EQ(oxtest::fileBytes(path), previous);
}

} // namespace
