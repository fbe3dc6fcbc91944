/*
 * Feeds small COLLADA texts through the SAX importer and checks the image entities that end up in
 * the document's image library. Each test builds its text in memory, imports it into a fresh
 * document and reads the entity back; most also compare the collected reports. The report log is
 * not handed to the document or the importer, so it has to exist before the import starts. Reports
 * are compared in order, and an import that finds nothing wrong still leaves one closing entry,
 * {0, 199, 0}.
 */
#include "fasimage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdimage.h"
#include "fcdocument.h"

namespace {

using Entry = FASReportLog::Entry;
using Bytes = std::vector<uint8_t>;

// Reads the image text inside a library; the image element starts on line 2.
FCDImage* ReadImage(FCDocument& document, const std::string& image)
{
    const std::string bytes = "<COLLADA><library_images>\n" + image + "</library_images></COLLADA>";
    // The document path is the base for relative references, so "a.png" becomes "/models/a.png".
    // EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(FArchiveSAX().ImportFileFromMemory("/models/scene.dae", &document, bytes.data(), bytes.size()));
    // Null for an empty library, which is why callers assert the pointer before using it.
    return document.GetImageLibrary()->GetEntityCount() > 0 ? document.GetImageLibrary()->GetEntity(0) : nullptr;
}

TEST(FASImageTest, FileReferenceSizeAndCompressible)
{
    FASReportLog log;
    FCDocument document;
    FCDImage* image = ReadImage(document, "<image id=\"i\" width=\"64\" height=\"32\" format=\"R8G8B8\" other=\"x\">"
                                          "<init_from>textures/skin.png</init_from><data>ff00</data><extra>"
                                          "<technique profile=\"FCOLLADA\"><compressible>true</compressible><other/>"
                                          "</technique></extra></image>");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetUri().ToString(), "/models/textures/skin.png");
    // With both a file reference and embedded data present, the reference wins and the bytes of
    // ff00 are not kept.
    EXPECT_FALSE(image->HasImageData());
    EXPECT_EQ(image->GetWidth(), 64u);
    EXPECT_EQ(image->GetHeight(), 32u);
    EXPECT_EQ(image->GetDepth(), 0u);
    EXPECT_TRUE(image->IsCompressible());
    FCDETechnique* technique = image->GetExtra()->FindType("")->FindTechnique("FCOLLADA");
    // The compressible node was taken out of the extra when its value moved into the image, so one
    // of the two nodes remains.
    ASSERT_EQ(technique->GetChildNodeCount(), 1u);
    EXPECT_EQ(technique->GetChildNode(0)->GetName(), "other");
    // The unknown attribute other="x" draws no report.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
}

TEST(FASImageTest, WrongElementAndMissingContentAreReported)
{
    FASReportLog log;
    FCDocument document;
    // The wrong element name is reported, yet the element is still read as an image, so its depth
    // arrives.
    FCDImage* image = ReadImage(document, "<picture depth=\"2\">\n<foo/></picture>");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetDepth(), 2u);
    EXPECT_TRUE(image->GetUri().IsEmpty());
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 155, 2}, {1, 165, 3}, {1, 57, 3}, {0, 199, 0}}));
}

// The data text is pasted unescaped between the data tags, so a case may hold markup or even close
// the element and open another. The closing log entry is left out of reports; the loop adds it.
struct DataCase {
    const char* what;
    std::string data;
    Bytes bytes;
    std::vector<Entry> reports;
};

// Embedded bytes are pairs of hexadecimal digits; whatever else the text
// holds never stops the reader, and the bytes read before it are kept.
TEST(FASImageTest, EmbeddedDataKeepsWhatItCanRead)
{
    const std::vector<DataCase> cases = {
        {"odd length drops the last digit", "ff00a", {0xFF, 0x00}, {}},
        {"either case", "0aFfC3", {0x0A, 0xFF, 0xC3}, {}},
        {"blanks between pairs", "  ff 00\t7f ", {0xFF, 0x00, 0x7F}, {}},
        {"line breaks between pairs", "\nff\r\n00\n\n7f\n", {0xFF, 0x00, 0x7F}, {}},
        {"a line break inside a pair", "f\nf", {0xFF}, {}},
        {"a non-hex character ends the data on its line", "ff\n00\n0g12", {0xFF, 0x00}, {{1, 10, 4}}},
        {"a half pair before the bad character is dropped", "ff0-11", {0xFF}, {{1, 10, 2}}},
        {"a prefix is no digit", "0x1f", {}, {{1, 10, 2}}},
        {"one lone digit", "a", {}, {}},
        {"markup in the text", "ff&amp;00<![CDATA[12]]>", {0xFF}, {{1, 10, 2}}},
        {"bytes past 127", "80fe", {0x80, 0xFE}, {}},
        {"a second data element replaces the first", "0102</data><data>03", {0x03}, {}},
    };
    for (const DataCase& c : cases) {
        // A new log and document per case keep entities and reports from carrying over.
        FASReportLog log;
        FCDocument document;
        FCDImage* image = ReadImage(document, "<image><data>" + c.data + "</data></image>");
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_EQ(image->GetImageData(), c.bytes) << c.what;
        EXPECT_TRUE(image->GetUri().IsEmpty()) << c.what;
        std::vector<Entry> expected = c.reports;
        expected.push_back({0, 199, 0});
        EXPECT_EQ(log.Entries(), expected) << c.what;
    }
}

TEST(FASImageTest, LongDataSpanningChunksIsReadWhole)
{
    std::string text;
    Bytes bytes;
    for (int i = 0; i < 200000; ++i) {
        // The cast keeps the low eight bits, so i = 37 gives 259 - 256 = 3. As 7 is odd, the
        // pattern repeats only after 256 bytes, and a lost or doubled byte shows up as a shift.
        bytes.push_back(uint8_t(i * 7));
        static const char* const DIGITS = "0123456789ABCDEF";
        text += DIGITS[bytes.back() >> 4];
        text += DIGITS[bytes.back() & 15];
        // Breaks after every 40 bytes, or 80 digits, bring the text to 405000 characters.
        if (i % 40 == 39)
            text += "\n";
    }
    FCDocument document;
    FCDImage* image = ReadImage(document, "<image><data>" + text + "</data></image>");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImageData(), bytes);
}

TEST(FASImageTest, ImagesInsideEffectsJoinTheImageLibrary)
{
    const std::string bytes = "<COLLADA><library_effects><effect id=\"fx\"><image id=\"a\"><init_from>a.png</init_from>"
                              "</image><profile_COMMON><image id=\"b\"><data>0102</data></image><technique sid=\"t\">"
                              "<lambert/></technique></profile_COMMON>"
                              "</effect></library_effects></COLLADA>";
    FASReportLog log;
    FCDocument document;
    ASSERT_TRUE(FArchiveSAX().ImportFileFromMemory("/models/scene.dae", &document, bytes.data(), bytes.size()));
    FCDLibrary<FCDImage>* images = document.GetImageLibrary();
    // Both images are stored in document order, whether they sit in the effect or in its profile.
    ASSERT_EQ(images->GetEntityCount(), 2u);
    EXPECT_EQ(images->GetEntity(0)->GetUri().ToString(), "/models/a.png");
    EXPECT_EQ(images->GetEntity(1)->GetImageData(), (Bytes{0x01, 0x02}));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
}

} // namespace
