/*
 * Parses sources and number lists through a FASTestSourceReader and checks what its public members
 * hold afterwards. Documents go straight from FASParserContext into the reader, without an
 * archive, so the log is compared without any closing entry. The source tests look at how array
 * values are fitted to the accessor and where technique elements go. The later tests cover pairs
 * split over several pieces of text and animated values, whose channel targets must be added
 * before parsing.
 */
#include "fasdatasource.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasparsercontext.h"
#include "fasreportlog.h"
#include "fastestsourcereader.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdocument.h"

namespace {

std::string Numbers(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + " ";
    return text;
}

// The values field is the total over the float, integer and string lists, and kind tells which of
// them is meant. A source without an array has kind NONE and stride -1.
struct SourceCase {
    const char* what;
    std::string source;
    bool result;
    FASDataSource::Kind kind;
    size_t values;
    int stride;
    std::vector<FASReportLog::Entry> reports;
};

TEST(FASDataSourceTest, ValuesAreSettledAgainstTheAccessor)
{
    const std::string accessor10x3 = "<technique_common><accessor count=\"10\" stride=\"3\"><param/></accessor>"
                                     "</technique_common>";
    // The accessor decides the final size: 10 times 3 keeps 30 of 100 values in the first case and
    // pads 4 to 30 in the third. Without an accessor no values remain and the stride is 1. An
    // accessor without a stride gets it by division, 6 values over a count of 2 giving 3.
    const std::vector<SourceCase> cases = {
        {"more values than claimed",
         "<source id=\"s\"><float_array count=\"10\">" + Numbers(100) + "</float_array>" + accessor10x3 + "</source>",
         true,
         FASDataSource::FLOATS,
         30,
         3,
         {{1, 14, 1}}},
        {"no accessor",
         "<source id=\"s\"><float_array count=\"10\">" + Numbers(100) + "</float_array></source>",
         true,
         FASDataSource::FLOATS,
         0,
         1,
         {{1, 14, 1}}},
        {"fewer values than claimed, padded",
         "<source><int_array count=\"2\">" + Numbers(4) + "</int_array>" + accessor10x3 + "</source>",
         true,
         FASDataSource::INTEGERS,
         30,
         3,
         {{1, 14, 1}}},
        {"stride from the values",
         "<source><float_array>" + Numbers(6) +
             "</float_array><technique_common><accessor count=\"2\"/></technique_common></source>",
         true,
         FASDataSource::FLOATS,
         6,
         3,
         {}},
        {"names",
         "<source><Name_array>a b\nc</Name_array><technique_common><accessor count=\"3\"/></technique_common>"
         "</source>",
         true,
         FASDataSource::NAMES,
         3,
         1,
         {}},
        {"id references",
         "<source><IDREF_array>a</IDREF_array><technique_common><accessor count=\"1\"/></technique_common></source>",
         true,
         FASDataSource::ID_REFERENCES,
         1,
         1,
         {}},
        {"no array",
         "<source id=\"s\"><technique_common><accessor count=\"1\"/></technique_common></source>",
         false,
         FASDataSource::NONE,
         0,
         -1,
         {{2, 4, 1}}},
        {"unknown accessor sibling",
         "<source><float_array>1</float_array><technique_common><other/><accessor count=\"1\"/>"
         "</technique_common></source>",
         true,
         FASDataSource::FLOATS,
         1,
         1,
         {{1, 165, 1}}},
    };
    for (const SourceCase& c : cases) {
        FASReportLog log;
        FCDocument document;
        FASTestSourceReader reader(&document);
        FASParserContext context;
        const std::string bytes = "<COLLADA>" + c.source + "</COLLADA>";
        EXPECT_EQ(context.ParseMemory(&reader, bytes.data(), bytes.size()), c.result) << c.what;
        // The source without an array makes the parse return false, yet the reader still holds it,
        // so its fields can be checked like those of the other cases.
        ASSERT_EQ(reader.sources.size(), 1u) << c.what;
        const FASDataSource& source = *reader.sources[0];
        EXPECT_EQ(source.kind, c.kind) << c.what;
        const size_t values = source.floatValues.size() + source.intValues.size() + source.stringValues.size();
        EXPECT_EQ(values, c.values) << c.what;
        EXPECT_EQ(source.stride, c.stride) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
    }
}

TEST(FASDataSourceTest, TechniquesGoToTheSourcesOwnExtra)
{
    FCDocument document;
    FASTestSourceReader reader(&document);
    FASParserContext context;
    // This technique stands directly in the source, unlike technique_common, and its profile is
    // the key it is found by below.
    const std::string bytes = "<COLLADA><source id=\"s\" name=\"n\"><float_array>1</float_array>"
                              "<technique profile=\"MAYA\"><double_sided>1</double_sided></technique></source></COLLADA>";
    EXPECT_TRUE(context.ParseMemory(&reader, bytes.data(), bytes.size()));
    const FASDataSource& source = *reader.sources[0];
    EXPECT_EQ(source.id, "s");
    EXPECT_EQ(source.name, "n");
    ASSERT_TRUE(source.extra);
    FCDETechnique* technique = source.extra->GetDefaultType()->FindTechnique("MAYA");
    ASSERT_NE(technique, nullptr);
    EXPECT_EQ(technique->FindChildNode("double_sided")->GetContent(), "1");
}

} // namespace

namespace {

TEST(FASPrimitiveTest, InterlacedTuplesContinueAcrossChunks)
{
    FCDocument document;
    FASTestSourceReader reader(&document);
    FASParserContext context;
    // Expat delivers text in pieces at line breaks and entity references.
    const std::string bytes = "<COLLADA><pairs>1 2 3\n4 5&#x20;6\n7</pairs></COLLADA>";
    EXPECT_TRUE(context.ParseMemory(&reader, bytes.data(), bytes.size()));
    EXPECT_EQ(reader.firsts, (std::vector<int32_t>{1, 3, 5, 7}));
    EXPECT_EQ(reader.seconds, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(reader.pairCount, 3);
}

TEST(FASPrimitiveTest, AnimatableValuesWithASidBecomeTargets)
{
    FCDocument document;
    FASTestSourceReader reader(&document);
    FASParserContext context;
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    channel->AddCurve();
    // The target is the sid plus a component. G is the second component of the colour, so the
    // curve is expected at index 1.
    reader.AddChannelTarget(channel, "color.G");
    const std::string bytes = "<COLLADA><colour sid=\"color\"> 0.5 0.25 1</colour></COLLADA>";
    EXPECT_TRUE(context.ParseMemory(&reader, bytes.data(), bytes.size()));
    EXPECT_EQ(reader.colour.Get(), FMVector3(0.5f, 0.25f, 1.0f));
    ASSERT_NE(reader.colour.GetAnimated(), nullptr);
    EXPECT_EQ(reader.colour.GetAnimated()->GetCurve(1), channel->GetCurve(0));
}

} // namespace
