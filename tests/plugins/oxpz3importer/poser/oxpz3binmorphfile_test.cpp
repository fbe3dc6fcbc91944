/*
 * Checks the reading of binary morph files that are built in memory and written to a temporary
 * folder. A reader can refuse a file at two stages: the table, reported by tableError, or the
 * deltas of one entry, reported by readDeltas. The damaged files are one good file with a single
 * change, so each case points at one check. SmileDeltas keeps the results of a read together for
 * the tests.
 */
#include "oxpz3binmorphfile.h"

#include "oxpz3testfiles.h"
#include "oxreaderfailures.h"

#include <gtest/gtest.h>

namespace {

// A binary morph file with one entry (morph Smile of actor head) whose block
// holds the given vertices, each offset by (0.5, 0, 0).
QByteArray binaryMorph(const QVector<qint32>& vertices)
{
    QVector<oxpz3test::MorphDelta> deltas;
    for (qint32 vertex : vertices)
        deltas.append({vertex, 0.5f, 0.0f, 0.0f});
    return oxpz3test::binaryMorphFile("Smile", "head", deltas);
}

// Writes a big-endian integer over the bytes at `at`.
QByteArray patched(QByteArray bytes, int at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (24 - 8 * i)) & 0xff);
    return bytes;
}

// What a read of the deltas of an actor's "Smile" for eight vertices gives.
struct SmileDeltas {
    bool readFrom(OxPz3BinMorphFile& reader, const char* actor = "head")
    {
        // Eight is the vertex count the deltas are checked against, so indices 0 to 7 are
        // accepted.
        return reader.readDeltas(QLatin1String(actor), QStringLiteral("Smile"), 8, deltas, skipped, error);
    }

    QVector<OxPz3BinMorphDelta> deltas;
    int skipped = 0;
    QString error;
};

TEST(OxPz3BinMorphFileTest, ReadsTheTableAndTheDeltasOfAnEntry)
{
    OxTestFolder folder;
    OxPz3BinMorphFile reader(folder.write(QStringLiteral("m.pmd"), binaryMorph({3, 7})));
    ASSERT_EQ(reader.getItems().size(), 1);
    EXPECT_EQ(reader.getItems().at(0).actorName, QStringLiteral("head"));
    EXPECT_EQ(reader.getItems().at(0).morphName, QStringLiteral("Smile"));
    SmileDeltas read;
    ASSERT_TRUE(read.readFrom(reader));
    ASSERT_EQ(read.deltas.size(), 2);
    EXPECT_EQ(read.deltas.at(1).vertex, 7);
    EXPECT_FLOAT_EQ(read.deltas.at(1).x, 0.5f);
    // The file's only entry belongs to the head, so asking for the same morph of another actor
    // must fail.
    EXPECT_FALSE(read.readFrom(reader, "hip"));
    EXPECT_FALSE(reader.isOpen()) << "the file is open only while it is read";
}

struct BadBinaryMorph {
    const char* name;
    QByteArray bytes;
    // True when the table itself is refused; else only the deltas are.
    bool badTable;
};

class OxPz3BadBinaryMorphTest : public ::testing::TestWithParam<BadBinaryMorph> {};

TEST_P(OxPz3BadBinaryMorphTest, GivesAnErrorAndNoDeltas)
{
    OxTestFolder folder;
    OxPz3BinMorphFile reader(folder.write(QStringLiteral("m.pmd"), GetParam().bytes));
    // A damaged delta block must leave the table readable, so the table error is compared with
    // badTable in both directions.
    EXPECT_EQ(!reader.tableError().isEmpty(), GetParam().badTable) << reader.tableError().toStdString();
    SmileDeltas read;
    EXPECT_FALSE(read.readFrom(reader));
    EXPECT_FALSE(read.error.isEmpty());
    // Not even the deltas read before the damage may be handed out, as in the case whose last
    // delta is cut short.
    EXPECT_TRUE(read.deltas.isEmpty());
}

const QByteArray good = binaryMorph({1, 2});

// Positions 16, 35 and 39 are where the bytes of `good` hold the entry count, the block's offset
// and its delta count, so they must follow any change to its names or layout.
INSTANTIATE_TEST_SUITE_P(Table, OxPz3BadBinaryMorphTest,
                         ::testing::Values(BadBinaryMorph{"empty", QByteArray(), true},
                                           BadBinaryMorph{"short header", good.left(10), true},
                                           BadBinaryMorph{"wrong magic", QByteArray("PZMX") + good.mid(4), true},
                                           BadBinaryMorph{"count beyond the file", patched(good, 16, 1000000), true},
                                           BadBinaryMorph{"negative count", patched(good, 16, -1), true},
                                           BadBinaryMorph{"table cut short", good.left(30), true},
                                           BadBinaryMorph{"offset beyond the file", patched(good, 35, 1 << 30), false},
                                           BadBinaryMorph{"offset inside the header", patched(good, 35, 2), false},
                                           BadBinaryMorph{"delta count beyond the file", patched(good, 39, 1 << 28), false},
                                           BadBinaryMorph{"deltas cut short", good.left(good.size() - 3), false}),
                         [](const ::testing::TestParamInfo<BadBinaryMorph>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "short header" becomes "short_header".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(OxPz3BinMorphFileTest, RefusesFilesItCannotRead)
{
    expectReaderRefusesBadFiles([](const QString& path) { return OxPz3BinMorphFile(path).tableError(); }, QStringLiteral("pmd"));
}

TEST(OxPz3BinMorphFileTest, LeavesOutDeltasOutsideTheVertexCount)
{
    OxTestFolder folder;
    OxPz3BinMorphFile reader(folder.write(QStringLiteral("m.pmd"), binaryMorph({-1, 2, 8, 9})));
    SmileDeltas read;
    ASSERT_TRUE(read.readFrom(reader));
    // Of -1, 2, 8 and 9 only 2 lies in 0 to 7. The read still succeeds and counts the other three
    // as skipped.
    ASSERT_EQ(read.deltas.size(), 1);
    EXPECT_EQ(read.deltas.at(0).vertex, 2);
    EXPECT_EQ(read.skipped, 3);
}

} // namespace
