#include "oxscenechecksum.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace {

QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random());
    return bytes;
}

} // namespace

TEST(SceneChecksum, standardCheckValues)
{
    const char text[] = "123456789";
    EXPECT_EQ(OxSceneChecksum::of(OxSceneChecksum::Crc32, text, 9), 0xCBF43926u);
    EXPECT_EQ(OxSceneChecksum::of(OxSceneChecksum::Crc32c, text, 9), 0xE3069283u);
    EXPECT_EQ(OxSceneChecksum::crc32cByTable(0, text, 9), 0xE3069283u);
    EXPECT_EQ(OxSceneChecksum::of(OxSceneChecksum::Crc32c, text, 0), 0u);
    EXPECT_EQ(OxSceneChecksum::kindOfVersion(1), OxSceneChecksum::Crc32);
    EXPECT_EQ(OxSceneChecksum::kindOfVersion(2), OxSceneChecksum::Crc32c);
}

// Lengths around the interleaved lanes of the processor's route and every
// misalignment; the processor's and the tables' route must agree, and both
// must chain over blocks split anywhere.
TEST(SceneChecksum, bothRoutesAgreeAndChainOverAnySplit)
{
    const QByteArray data = randomBytes(3 * 3 * 8192 + 64, 132);
    for (int offset : {0, 1, 3, 7}) {
        for (int length : {0, 1, 7, 8, 9, 63, 4096, 3 * 8192 - 1, 3 * 8192, 3 * 8192 + 5, 2 * 3 * 8192 + 17, 3 * 3 * 8192}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " length " << length);
            const char* start = data.constData() + offset;
            const quint32 whole = OxSceneChecksum::of(OxSceneChecksum::Crc32c, start, length);
            EXPECT_EQ(OxSceneChecksum::crc32cByTable(0, start, length), whole);
            for (int split : {0, 1, length / 3, length - 1}) {
                if (split < 0 || split > length)
                    continue;
                OxSceneChecksum chained(OxSceneChecksum::Crc32c);
                chained.add(start, split);
                chained.add(start + split, length - split);
                EXPECT_EQ(chained.value(), whole) << "split " << split;
            }
        }
    }
}

// The writer counts a late length as zeros and fills it in afterwards: the
// result must equal the checksum over the final bytes, for both kinds.
TEST(SceneChecksum, replacedZerosGiveTheChecksumOfTheFinalBytes)
{
    QByteArray data = randomBytes(100000, 7);
    const char word[4] = {'\x12', '\0', '\xfe', '\x80'};
    for (OxSceneChecksum::Kind kind : {OxSceneChecksum::Crc32, OxSceneChecksum::Crc32c}) {
        for (int at : {0, 1, 4095, 50000, 100000 - 4}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << at);
            QByteArray bytes = data;
            bytes.replace(at, 4, QByteArray(4, '\0'));
            OxSceneChecksum checksum(kind);
            checksum.add(bytes.constData(), bytes.size());
            checksum.replaceZeros(word, bytes.size() - at - 4);
            bytes.replace(at, 4, QByteArray(word, 4));
            EXPECT_EQ(checksum.value(), OxSceneChecksum::of(kind, bytes.constData(), bytes.size()));
        }
    }
    // The first kind is zlib's own.
    EXPECT_EQ(OxSceneChecksum::of(OxSceneChecksum::Crc32, data.constData(), data.size()),
              quint32(crc32_z(0, reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size()))));
}
