/*
 * Checks that the parser gives the same result whether a text comes from a file, read in chunks,
 * or from one block of memory. ReadFile and ReadMemory flatten what the reader collected into a
 * ReadResult, so the two ways can be compared field by field. WithTokenAt builds inputs in which a
 * chosen token lies across a chunk boundary. The remaining tests cover blank trimming, exaggerated
 * counts and the nesting limit.
 */
#include "fasparsercontext.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fascodes.h"
#include "fasreportlog.h"
#include "fastestsourcereader.h"
#include "fcdocument.h"

namespace {

// The inputs are laid out around this byte offset; taking it from the parser keeps them on the
// boundary if the chunk size changes.
constexpr size_t BOUNDARY = FASParserContext::CHUNK_SIZE;

// What a reader made of one input.
struct ReadResult {
    // Values of all sources are joined in source order, so a test with a single source can index
    // them directly.
    bool result = false;
    std::vector<float> floats;
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

// Parses straight from the caller's bytes. The document is declared before the reader that points
// to it, so it is destroyed after it. The values are copied out because the reader's sources end
// with this function.
ReadResult ReadMemory(const std::string& bytes)
{
    FCDocument document;
    FASTestSourceReader reader(&document);
    FASParserContext context;
    ReadResult read;
    read.result = context.ParseMemory(&reader, bytes.data(), bytes.size());
    for (const auto& source : reader.sources) {
        read.floats.insert(read.floats.end(), source->floatValues.begin(), source->floatValues.end());
        read.names.insert(read.names.end(), source->stringValues.begin(), source->stringValues.end());
    }
    read.texts = reader.Texts();
    return read;
}

// Same steps as ReadMemory, but through a temporary file that is deleted with its folder on
// return.
ReadResult ReadFile(const std::string& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("input.dae");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), qint64(bytes.size()));
    // Closing flushes Qt's write buffer; without it the parser could find a shortened file.
    file.close();
    FCDocument document;
    FASTestSourceReader reader(&document);
    FASParserContext context;
    ReadResult read;
    read.result = context.ParseFile(&reader, path.toStdString());
    for (const auto& source : reader.sources) {
        read.floats.insert(read.floats.end(), source->floatValues.begin(), source->floatValues.end());
        read.names.insert(read.names.end(), source->stringValues.begin(), source->stringValues.end());
    }
    read.texts = reader.Texts();
    return read;
}

// Filler values up to the position, then the token, then one more value,
// the end of the array and an accessor over all values: the token starts
// at the given byte of the file.
std::string WithTokenAt(const std::string& head, const std::string& token, size_t at, const std::string& arrayEnd,
                        const std::string& tail)
{
    // The head must be shorter than the wanted position, or the padding length below would wrap
    // around.
    std::string bytes = head;
    // Starts at 2 for the token and the closing 0.25; each filler adds one.
    size_t values = 2;
    // Fillers are four bytes long and stop short of the position, leaving 1 to 4 bytes for blanks.
    // With a 47-byte head and at = 60, three fillers reach byte 59, one blank follows, the token
    // starts at byte 60 and the accessor count is 5.
    for (; bytes.size() + 4 < at; ++values)
        bytes += "0.5 ";
    bytes.append(at - bytes.size(), ' ');
    bytes += token + " 0.25" + arrayEnd;
    bytes += "<technique_common><accessor count=\"" + std::to_string(values) + "\"/></technique_common>";
    return bytes + tail;
}

TEST(FASParserContextTest, NumbersStraddlingAChunkBoundaryReadWhole)
{
    const std::string head = "<COLLADA><source id=\"s\"><float_array count=\"3\">";
    const std::string tail = "</source></COLLADA>";
    // The cut moves from "123.456|789" at offset -3 to "1|23.456789" at offset 3.
    for (int offset = -3; offset <= 3; ++offset) {
        // The boundary falls inside "123.456789" after 4 - offset characters.
        const std::string bytes = WithTokenAt(head, "123.456789", size_t(int(BOUNDARY) - 4 + offset), "</float_array>", tail);
        const ReadResult fromFile = ReadFile(bytes);
        const ReadResult fromMemory = ReadMemory(bytes);
        ASSERT_TRUE(fromFile.result) << offset;
        // Comparing the whole arrays also catches a filler that was lost or split, not just a
        // damaged token.
        EXPECT_EQ(fromFile.floats, fromMemory.floats) << offset;
        ASSERT_GE(fromFile.floats.size(), 2u);
        // The token is next to last, because WithTokenAt puts 0.25 after it.
        EXPECT_FLOAT_EQ(fromFile.floats[fromFile.floats.size() - 2], 123.456789f) << offset;
        EXPECT_FLOAT_EQ(fromFile.floats.back(), 0.25f) << offset;
    }
}

TEST(FASParserContextTest, LongNamesAndEntityTextAcrossABoundaryReadAsFromMemory)
{
    const std::string name(40, 'n');
    const std::string head = "<COLLADA><source id=\"s\"><Name_array count=\"3\">";
    const std::string tail = "</source><text>a &amp; b &lt; c&#x9;d</text></COLLADA>";
    // The 40-letter name starts 20 bytes before the boundary, so half of it lies on each side.
    const std::string bytes = WithTokenAt(head, name, BOUNDARY - 20, "</Name_array>", tail);
    const ReadResult fromFile = ReadFile(bytes);
    const ReadResult fromMemory = ReadMemory(bytes);
    ASSERT_TRUE(fromFile.result);
    EXPECT_EQ(fromFile.names, fromMemory.names);
    ASSERT_GE(fromFile.names.size(), 2u);
    EXPECT_EQ(fromFile.names[fromFile.names.size() - 2], name);
    EXPECT_EQ(fromFile.texts, (std::vector<std::string>{"a & b < c\td"}));
    EXPECT_EQ(fromMemory.texts, fromFile.texts);

    // An entity reference right at the boundary.
    const std::string text = "<COLLADA>" + std::string(BOUNDARY - 9 - 6 - 3, ' ') + "<text>x y&amp;z</text></COLLADA>";
    // The blanks leave room for the 9 bytes of <COLLADA>, the 6 of <text> and the 3 of "x y", so
    // the ampersand is the byte at offset BOUNDARY and its text continues what came before the
    // cut.
    EXPECT_EQ(ReadFile(text).texts, (std::vector<std::string>{"x y&z"}));
}

TEST(FASParserContextTest, LeadingBlanksAreTrimmedAndBlankTextDropped)
{
    const ReadResult read = ReadMemory("<COLLADA>\n  <text>\n  kept  text </text><text>  </text></COLLADA>");
    EXPECT_TRUE(read.result);
    // Only leading blanks go: the inner double blank and the trailing one stay. The blank element
    // still delivers a text, an empty one.
    EXPECT_EQ(read.texts, (std::vector<std::string>{"kept  text ", ""}));
}

TEST(FASParserContextTest, HugeCountsReserveOnlyWhatTheInputCanHold)
{
    FASReportLog log;
    const std::string bytes = "<COLLADA><source id=\"s\"><float_array count=\"4000000000\">1 2 3</float_array>"
                              "<technique_common><accessor count=\"4000000000\" stride=\"1\"/></technique_common>"
                              "</source></COLLADA>";
    FCDocument document;
    // The reader is set up here rather than through ReadMemory, whose copied values would not show
    // the capacity of the original vector.
    FASTestSourceReader reader(&document);
    FASParserContext context;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(context.ParseMemory(&reader, bytes.data(), bytes.size()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(reader.sources.size(), 1u);
    EXPECT_EQ(reader.sources[0]->floatValues, (std::vector<float>{1, 2, 3}));
    // The three values were read despite the declared four billion, and the reserved room stays
    // below the length of the input.
    EXPECT_LT(reader.sources[0]->floatValues.capacity(), bytes.size());
    EXPECT_EQ(log.Entries(), (std::vector<FASReportLog::Entry>{{1, 14, 1}}));
}

} // namespace

TEST(FASParserContextTest, ElementsNestedTooDeepFailTheReadFromMemoryAndFile)
{
    // The root counts as the first level, hence the loops from 1: depth 3 gives COLLADA around two
    // nested nodes.
    const auto nested = [](size_t depth) {
        std::string bytes = "<COLLADA>";
        for (size_t i = 1; i < depth; ++i)
            bytes += "<node>";
        for (size_t i = 1; i < depth; ++i)
            bytes += "</node>";
        return bytes + "</COLLADA>";
    };
    // The limit itself must still be readable and one level more must not; the last depth goes far
    // beyond it.
    for (const auto& [depth, readable] : std::vector<std::pair<size_t, bool>>{
             {FASParserContext::MAX_DEPTH, true}, {FASParserContext::MAX_DEPTH + 1, false}, {200000, false}}) {
        SCOPED_TRACE(depth);
        FASReportLog log;
        EXPECT_EQ(ReadMemory(nested(depth)).result, readable);
        EXPECT_EQ(ReadFile(nested(depth)).result, readable);
        const auto malformed = [](const FASReportLog::Entry& entry) { return entry.code == FASCode::MALFORMED_XML; };
        const std::vector<FASReportLog::Entry> entries = log.Entries();
        // One log covers both reads, so a depth that is refused gives two reports, one from memory
        // and one from the file.
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), malformed), readable ? 0 : 2);
    }
}
