/*
 * Checks the OBJ reader by writing short OBJ texts through OxTestFolder, reading them and
 * comparing results as text: a dump of the geometry, the error message and the joined warnings.
 * Number parsing is tested first and on its own, because later tests use parseObjNumber as the
 * reference for the reader's faster paths. Table-driven suites then cover good files, files with
 * parts left out, parallel reads and bad files, each case being a name, an OBJ text and what to
 * expect. The expected strings hold line numbers and zero-based indices counted from the helper
 * texts, so a change to tenVertices, kTriangleCorners or sectionedObj shifts them. The last tests
 * cover embedded and compressed input, continuations, library lookup and hostile files.
 */
#include "expectnextline.h"
#include "oxobjreader.h"

#include <QDir>
#include <QFile>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "oxtextinputfile.h"

#include "oxmtlreader.h"
#include "oxobjreadcode.h"
#include "oxobjtestdata.h"
#include "oxtestfolder.h"

namespace {

// ---- numbers ---------------------------------------------------------------

struct NumberCase {
    const char* text;
    // An infinity here is compared exactly, any other value within the few units in the last place
    // that EXPECT_FLOAT_EQ allows.
    float expected;
};

// gtest finds this overload by the argument's type and uses it in failure messages. Without it a
// case is shown as raw bytes, here a pointer value in place of the text.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseObjNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseObjNumberTest, ReadsTheObjNumberForms)
{
    const NumberCase& c = GetParam();
    const float value = OxObjReader::parseObjNumber(c.text);
    // The largest finite float is one step from infinity, so EXPECT_FLOAT_EQ would accept it where
    // an overflow is expected. Infinities therefore need the exact comparison.
    if (std::isinf(c.expected))
        EXPECT_EQ(value, c.expected) << c.text;
    else
        EXPECT_FLOAT_EQ(value, c.expected) << c.text;
}

// Also serves as the upward direction for nextafter further down.
const float kInf = std::numeric_limits<float>::infinity();

// A character that fits no number form makes the whole text 0 instead of ending it: "12abc" is 0,
// not 12. An empty exponent counts as 0, so "1e" is 1. In "3.0.1" the first point decides: the
// digits 301 with two of them after it give 3.01. Exponents too large for any integer type must
// still saturate, to infinity or to 0, and keep the sign of the number.
INSTANTIATE_TEST_SUITE_P(Forms, ParseObjNumberTest,
                         ::testing::Values(NumberCase{"", 0.0f}, NumberCase{"0", 0.0f}, NumberCase{"42", 42.0f},
                                           NumberCase{"-7.5", -7.5f}, NumberCase{"+2", 2.0f}, NumberCase{"-.25", -0.25f},
                                           NumberCase{"2-", -2.0f}, // the minus counts wherever it stands
                                           NumberCase{"3.0.1", 3.01f}, NumberCase{"1.5e2", 150.0f}, NumberCase{"1.5E+2", 150.0f},
                                           NumberCase{"1e-3", 0.001f}, NumberCase{"-1e-3", -0.001f}, NumberCase{"1e", 1.0f},
                                           NumberCase{"2e1.9", 20.0f}, // the exponent is truncated toward zero
                                           NumberCase{"1e1e1", 1e10f}, // an exponent is itself a number
                                           NumberCase{"1e1x", 1.0f},   // a bad exponent reads 0
                                           NumberCase{"1,5", 0.0f}, NumberCase{"nan", 0.0f}, NumberCase{"12abc", 0.0f},
                                           NumberCase{"1/2", 0.0f}, NumberCase{"1e99999999999", kInf},
                                           NumberCase{"-1e99999999999", -kInf}, NumberCase{"1e-99999999999", 0.0f},
                                           NumberCase{"99999999999999999999999999999999999999999", kInf}));

TEST(ParseObjNumber, AbsurdInputEndsQuickly)
{
    // The text becomes 1e1e1e1 and so on, each exponent being the number to its right. From the
    // right that is 1, then 10, then 1e10, then infinity, which stays infinity. A reader that
    // calls itself once per exponent would nest 100000 calls deep here.
    std::string nested = "1";
    for (int i = 0; i < 100000; ++i)
        nested += "e1";
    EXPECT_EQ(OxObjReader::parseObjNumber(nested.c_str()), kInf);
    const std::string digits = "0." + std::string(1000000, '1');
    EXPECT_EQ(OxObjReader::parseObjNumber(digits.c_str()), kInf); // the digits overflow before the point is applied
}

// Plain decimals are rounded to float exactly as the standard library rounds
// them, including those halfway between two floats and those with more digits
// than a float holds, where rounding twice (to double, then to float) goes wrong.
TEST(ParseObjNumber, PlainDecimalsRoundAsFromChars)
{
    // The seed is fixed, so each run checks the same texts and a failure can be repeated.
    std::mt19937_64 random(20261219);
    // Text that from_chars reads whole, within the length of a plain number.
    const auto check = [](const std::string& text) {
        float expected = 0.0f;
        const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), expected);
        // Texts that from_chars rejects, reads only in part or finds out of range give no
        // reference value, and those over 32 characters are outside the plain form. Both are
        // passed over without a failure.
        if (read.ec != std::errc() || read.ptr != text.data() + text.size() || text.size() > 32)
            return;
        const float value = OxObjReader::parseObjNumber(text.c_str());
        // The bytes are compared, not the values, since -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << " read " << value << ", not " << expected;
    };
    for (const char* text : {"-0.0", ".5", "5.", "0.000000", "9007199254740993", "1234567890123456789", "16777217",
                             "0.1000000000000000055511151231257827", "3.4028235e38", "1e-40"})
        check(text);
    // The mask below clears the sign and one exponent bit, so the exponent is never all ones: no
    // infinity or NaN comes up and values stay under 2^127. That is at most 39 digits before the
    // point, and with a point and 11 decimals 51 characters, which fit.
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        // The exact decimal of the point halfway between two neighbouring floats.
        uint32_t bits = uint32_t(random()) & 0x7effffffu;
        float below = 0.0f;
        std::memcpy(&below, &bits, sizeof below);
        // The sum of two neighbouring floats needs only a few bits more than a float has, so
        // double holds the midpoint without rounding.
        const double halfway = (double(below) + double(std::nextafter(below, kInf))) / 2.0;
        // With 0 to 11 decimals the text is the exact tie when the midpoint needs no more places,
        // and otherwise a value rounded to one side of it.
        std::snprintf(text, sizeof text, "%.*f", int(random() % 12), halfway);
        check(text);
        // 17 significant digits are enough to give back the same double. The decimal may still lie
        // slightly above or below the tie; reading it to double first lands on the tie itself and
        // forgets the side, which is the error this looks for.
        std::snprintf(text, sizeof text, "%.17g", halfway);
        check(text);
        // Digits as exporters write them.
        std::snprintf(text, sizeof text, "%.6f", double(int64_t(random() % 2000000000) - 1000000000) / 1e6);
        check(text);
    }
}

TEST(ObjReader, PlainLinesReadDigitRunsOfEveryLengthAsTheTokenReadDoes)
{
    // Digit runs of 1 to 20 before and after the point, and corner indices
    // with leading zeros up to the longest index, so that runs end at every
    // place in the words they are read in; the last line has no line end.
    QByteArray obj;
    // Holds the text of each vertex in file order, so that written[i] belongs to
    // geometry.vertices[i].
    std::vector<std::string> written;
    for (int whole = 1; whole <= 20; ++whole) {
        for (int fraction = 0; fraction <= 20; fraction += 3) {
            // The run starts with 1 and goes on with 7s, so it has no leading zero: whole = 3 and
            // fraction = 3 give "177.333".
            std::string text = std::string(size_t(whole), '7').replace(0, 1, "1");
            if (fraction > 0)
                text += "." + std::string(size_t(fraction), '3');
            written.push_back(text);
            obj += QByteArray("v ") + text.c_str() + " -" + text.c_str() + " 0.5\n";
        }
    }
    for (int zeros = 0; zeros <= 11; ++zeros) {
        const QByteArray padded = QByteArray(zeros, '0');
        // Two zeros give "f 001/001 002 -001". The file defines no UVs, so the UV reference
        // dangles; that costs the face only its UVs, not the read its success.
        obj += "f " + padded + "1/" + padded + "1 " + padded + "2 -" + padded + "1\n";
    }
    // Comes after the faces, so their -1 does not count it. Without a line end, the last digit run
    // stops at the end of the data.
    obj += "v 1.23456789 98765432.1 12345678";
    OxTestFolder files;
    OxObjGeometry geometry;
    OxObjReader reader;
    ASSERT_EQ(reader.readObjFile(files.write("digits.obj", obj), geometry), ObjReadOk) << qPrintable(reader.errorMessage());
    ASSERT_EQ(geometry.vertices.size(), written.size() + 1);
    for (size_t i = 0; i < written.size(); ++i) {
        // The reference is the token read of the same text, and the comparison is exact: the two
        // ways of reading may not differ by even one step.
        const float expected = OxObjReader::parseObjNumber(written[i].c_str());
        EXPECT_EQ(geometry.vertices[i].x, expected) << written[i];
        EXPECT_EQ(geometry.vertices[i].y, OxObjReader::parseObjNumber(("-" + written[i]).c_str())) << written[i];
    }
    const OxObjPoint& last = geometry.vertices.back();
    EXPECT_EQ(last.x, OxObjReader::parseObjNumber("1.23456789"));
    EXPECT_EQ(last.y, OxObjReader::parseObjNumber("98765432.1"));
    // Below 2^24 each whole number is a float, so the literal can be compared exactly.
    EXPECT_EQ(last.z, 12345678.0f);
    ASSERT_EQ(geometry.triangles.size(), 12u);
    for (const OxTriangle& triangle : geometry.triangles) {
        EXPECT_EQ(triangle.vertex[0], 0);
        EXPECT_EQ(triangle.vertex[1], 1);
        // The reference -1 means the newest vertex at that point in the file. 20 whole lengths
        // times 7 fraction lengths make 140 vertices before the faces, hence index 139, although
        // the file ends with 141.
        EXPECT_EQ(triangle.vertex[2], int(written.size()) - 1);
    }
}

// ---- fixtures --------------------------------------------------------------

QByteArray tenVertices()
{
    QByteArray text;
    for (int i = 0; i < 10; ++i)
        text += "v " + QByteArray::number(i) + " 0 0\n";
    return text;
}

struct ObjCase {
    // Becomes the end of the test's name, so it may hold only characters gtest allows there and
    // must be unique within the suite.
    const char* name;
    QByteArray obj;
    OxObjReadOptions options;
    // A corner is vertex/uv, counted from zero, and a missing UV shows as 0. Facets are listed by
    // kind, triangles, quads, then polygons, not in file order. A group names them by kind and
    // index: t0 is the first triangle, q0 the first quad. The number after m points into the list
    // after mtl.
    QString expected;
};

OxObjReadOptions withoutGroups()
{
    OxObjReadOptions options;
    // All facets then end up in one group without a name, whatever g and o lines the file has.
    options.includeGroups = false;
    return options;
}

// With these off, vt lines are not stored, usemtl does not switch the material and mtllib leaves
// no library name, so the dump shows vt0 and the default material alone.
OxObjReadOptions withoutSurfacesAndUVs()
{
    OxObjReadOptions options;
    options.includeSurfaces = false;
    options.includeUVs = false;
    options.includeMaterialLibrary = false;
    return options;
}

void PrintTo(const ObjCase& c, std::ostream* os)
{
    *os << c.name;
}

class ObjFixtureTest : public ::testing::TestWithParam<ObjCase> {};

TEST_P(ObjFixtureTest, GivesTheExpectedGeometry)
{
    const ObjCase& c = GetParam();
    OxTestFolder files;
    OxObjReader reader(c.options);
    OxObjGeometry geometry;
    // Must be an ASSERT: after a failed read the dump would only add a second, misleading failure.
    ASSERT_EQ(reader.readObjFile(files.write("a.obj", c.obj), geometry), ObjReadOk) << reader.errorMessage().toStdString();
    EXPECT_EQ(dumpObjGeometry(geometry).toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ObjFixtureTest,
    ::testing::Values(
        ObjCase{"VerticesOnly", "v 1 2 3\nv 4 5\n# comment\ns 1\n", {}, "v2 vt0"},
        ObjCase{"TwoCornersAddNothing", tenVertices() + "f 1 2\nf 3 4 5\n", {}, "v10 vt0 | tri m0 2/0 3/0 4/0 | mtl default"},
        ObjCase{"NegativeCountBack", tenVertices() + "f -1 -2 -3\n", {}, "v10 vt0 | tri m0 9/0 8/0 7/0 | mtl default"},
        ObjCase{"QuadsAndNGons",
                tenVertices() + "f 1 2 3 4\nf 1 2 3 4 5 6\n",
                {},
                "v10 vt0 | quad m0 0/0 1/0 2/0 3/0 | poly m0 0/0 1/0 2/0 3/0 4/0 5/0 | mtl default"},
        ObjCase{"UVsCarryOverAndNormalsAreSkipped",
                tenVertices() + "vt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nf 1/2 2 3/-1/1\nf 1//1 2//1 3//1\n",
                {},
                "v10 vt3 | tri m0 0/1 1/1 2/2 | tri m0 0/0 1/0 2/0 | mtl default"},
        ObjCase{"UVsIgnoredWhenNotRead", tenVertices() + "vt 0 0\nf 1/5 2/6 3/7\nusemtl red\nf 1 2 3\nmtllib a.mtl\n",
                withoutSurfacesAndUVs(), "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 0/0 1/0 2/0 | mtl default"},
        ObjCase{"GroupsAndBareG",
                tenVertices() + "g a b\nf 1 2 3\ng b a b\nf 1 2 3 4\ng\nf 4 5 6\n",
                {},
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | quad m0 0/0 1/0 2/0 3/0 | g 'a' t0 q0 | "
                "g 'b' t0 q0 | mtl default"},
        ObjCase{"ObjectsAreGroupsUntilAGroupLine",
                tenVertices() + "o Left Arm\nf 1 2 3\no b\ng c\nf 4 5 6\no d\nf 1 2 3 4\n",
                {},
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | quad m0 0/0 1/0 2/0 3/0 | g 'Left Arm' t0 | "
                "g 'b' | g 'c' t1 | g 'd' q0 | mtl default"},
        ObjCase{"ObjectsAreNoGroupsWithoutGroupLines", tenVertices() + "o a\nf 1 2 3\no b\nf 4 5 6\n", withoutGroups(),
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | g '' t0,1 | mtl default"},
        ObjCase{"OneUnnamedGroupWithoutGroupLines", tenVertices() + "g a\nf 1 2 3\ng b\nf 4 5 6\n", withoutGroups(),
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | g '' t0,1 | mtl default"},
        ObjCase{"MaterialsInOrderOfFirstUse",
                tenVertices() + "mtllib first.mtl\nf 1 2 3\nusemtl red\nf 1 2 3\nusemtl blue\nusemtl red\nf 1 2 3\n"
                                "mtllib second.mtl extra\n",
                {},
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m1 0/0 1/0 2/0 | tri m1 0/0 1/0 2/0 | "
                "mtl default,red,blue | lib second.mtl extra"},
        ObjCase{"LineContinuations",
                tenVertices() + "f 1 2 \\ ignored\n3 4\nf 5 6 \\\n\\\n7\nf 8 9 10 \\",
                {},
                "v10 vt0 | tri m0 4/0 5/0 6/0 | tri m0 7/0 8/0 9/0 | quad m0 0/0 1/0 2/0 3/0 | mtl default"},
        ObjCase{"ContinuationIntoAnEmptyLineEndsTheFace",
                tenVertices() + "f 1 2 3 \\\n\nf 4 5 6\n",
                {},
                "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | mtl default"},
        ObjCase{"ForwardReferences",
                "f 1//2 2//2 3//1\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nvn 0 1 0\n",
                {},
                "v3 vt0 | tri m0 0/0 1/0 2/0 | mtl default"},
        ObjCase{
            "EndMarkStopsTheRead", tenVertices() + "f 1 2 3\n}\nf 4 5 6\n", {}, "v10 vt0 | tri m0 0/0 1/0 2/0 | mtl default"}),
    [](const ::testing::TestParamInfo<ObjCase>& info) { return std::string(info.param.name); });

// ---- what a good read leaves out --------------------------------------------

struct LeftOutCase {
    const char* name;
    QByteArray obj;
    QString expected;
    // Compared as one joined text, so number and order count as well as wording: normals come
    // before UVs. An empty list demands that there are no warnings.
    QStringList warnings;
};

void PrintTo(const LeftOutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOutTest, KeepsTheGeometryAndSaysWhatWasLeftOut)
{
    const LeftOutCase& c = GetParam();
    OxTestFolder files;
    OxObjReader reader;
    OxObjGeometry geometry;
    ASSERT_EQ(reader.readObjFile(files.write("a.obj", c.obj), geometry), ObjReadOk) << reader.errorMessage().toStdString();
    EXPECT_EQ(dumpObjGeometry(geometry).toStdString(), c.expected.toStdString());
    EXPECT_EQ(reader.warnings().join('\n').toStdString(), c.warnings.join('\n').toStdString());
}

const QByteArray kTriangleCorners = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

// One dangling UV costs the whole face its UVs: "f 1/1 2/2 3/3" with two UVs gives 0/0 1/0 2/0,
// although 2/2 alone would be 2nd of 2. In VertexWithTwoCoordinates, vertex 4 is damaged, so the
// faces 1 2 4, 4 1 2 3 and 1 2 3 5 4 go. Group a loses its only face but stays, and group b keeps
// two triangles, numbered 0 and 1 because dropped faces take no index.
INSTANTIATE_TEST_SUITE_P(
    Statements, LeftOutTest,
    ::testing::Values(
        LeftOutCase{"DanglingNormals",
                    tenVertices() + "f 1//1 2//1 3//1\nf 4 5 6\nf 7//2 8//2 9//2\n",
                    "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m0 3/0 4/0 5/0 | tri m0 6/0 7/0 8/0 | mtl default",
                    {"2 faces refer to normals the file does not define (first on line 11); their normals were left "
                     "out"}},
        LeftOutCase{"CommentedOutNormals",
                    kTriangleCorners + "# vn 0 0 1\nf 1//1 2//1 3//1\n",
                    "v3 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"1 face refers to normals the file does not define (first on line 5); its normals were left out"}},
        // The forward reference on line 1 is only known to dangle at the end,
        // after the one too far back on line 6.
        LeftOutCase{"NormalsNeverWrittenOrTooFarBack",
                    "f 1//3 2//3 3//3\n" + kTriangleCorners + "vn 0 0 1\nf 1//-2 2//1 3//1\nf 1//1 2//1 3//-1\n",
                    "v3 vt0 | tri m0 0/0 1/0 2/0 | tri m0 0/0 1/0 2/0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"2 faces refer to normals the file does not define (first on line 1); their normals were left "
                     "out"}},
        LeftOutCase{"DanglingUVs",
                    tenVertices() + "vt 0 0\nvt 1 0\nf 1/1 2/2 3/3\nf 1/2 2/1 3/2\nf 4/0 5/-3 6\n",
                    "v10 vt2 | tri m0 0/0 1/0 2/0 | tri m0 0/1 1/0 2/1 | tri m0 3/0 4/0 5/0 | mtl default",
                    {"2 faces refer to UVs the file does not define (first on line 13); their UVs were left out"}},
        LeftOutCase{"DanglingNormalsAndUVs",
                    kTriangleCorners + "f 1/1/1 2/1/1 3/1/1\n",
                    "v3 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"1 face refers to normals the file does not define (first on line 4); its normals were left out",
                     "1 face refers to UVs the file does not define (first on line 4); its UVs were left out"}},
        // Names run to the end of the line; g names one group per word, o one group of the whole name.
        LeftOutCase{"NamesWithSpaces",
                    tenVertices() + "mtllib My Materials.mtl\no Left Arm\nusemtl Hard Shiny Plastic White\nf 1 2 3\n"
                                    "usemtl Hard   Matte \nf 4 5 6\nusemtl Hard Shiny Plastic White\nf 7 8 9\n"
                                    "g Left Arm\nf 1 2 3\n",
                    "v10 vt0 | tri m0 0/0 1/0 2/0 | tri m1 3/0 4/0 5/0 | tri m0 6/0 7/0 8/0 | tri m0 0/0 1/0 2/0 | "
                    "g 'Left Arm' t0,1,2 | g 'Left' t3 | g 'Arm' t3 | mtl Hard Shiny Plastic White,Hard Matte | "
                    "lib My Materials.mtl",
                    {}},
        // Damaged vertices keep their place in the numbering; the faces that
        // use them go, the groups keep the others.
        LeftOutCase{"VertexWithTwoCoordinates",
                    kTriangleCorners + "v 1 2\nv 1 1 0\ng a\nf 1 2 4\ng b\nf 1 2 3\nf 4 1 2 3\nf 1 2 5\nf 1 2 3 5 4\n",
                    "v5 vt0 | tri m0 0/0 1/0 2/0 | tri m0 0/0 1/0 4/0 | g 'a' | g 'b' t0,1 | mtl default",
                    {"1 vertex line lacks three finite coordinates (line 4); 3 faces that use it were left out"}},
        LeftOutCase{"VerticesOutOfRange",
                    kTriangleCorners + "v 1e39 nan inf\nv 0 -1e39 0\nv 1 x 1\nv\nf 1 2 3\nf -1 -2 -3\nf 1 2 5\n",
                    "v7 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"4 vertex lines lack three finite coordinates (first on line 4); 2 faces that use them were left "
                     "out"}},
        LeftOutCase{"DamagedVertexNoFaceUses",
                    "v 1 2\n" + kTriangleCorners + "f 2 3 4\n",
                    "v4 vt0 | tri m0 1/0 2/0 3/0 | mtl default",
                    {"1 vertex line lacks three finite coordinates (line 1)"}},
        LeftOutCase{"FileEndsInsideALine",
                    kTriangleCorners + "f 1 2 3",
                    "v3 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"The file ends inside line 4: it may be cut short"}},
        LeftOutCase{"FileCutInsideAVertex",
                    kTriangleCorners + "f 1 2 3\nv 0.5",
                    "v4 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"1 vertex line lacks three finite coordinates (line 5); the file ends inside line 5: it may be cut "
                     "short"}},
        LeftOutCase{"LinesPointsAndFreeForms",
                    kTriangleCorners + "l 1 2\nl 2 3 1\np 1\np 2 3\np 3\ncstype bspline\ndeg 3\n"
                                       "curv 0 1 1 2 3 1\nparm u 0 0 0 0 1 1 1 1\nend\nsurf 0 1 0 1 1 2 3 1\n"
                                       "curv2 1 2 3\nf 1 2 3\n",
                    "v3 vt0 | tri m0 0/0 1/0 2/0 | mtl default",
                    {"2 line and 3 point elements were left out: the scene has no line or point geometry",
                     "3 free-form curves and surfaces were left out: the scene has no free-form geometry"}}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return std::string(info.param.name); });

TEST(ObjReader, AFailedReadHasNoWarnings)
{
    OxTestFolder files;
    OxObjReader reader;
    OxObjGeometry geometry;
    // The line element and the dangling normals would each give a warning, but the last face asks
    // for a fourth vertex of three and fails the read. The caller then gets the error alone.
    EXPECT_EQ(reader.readObjFile(files.write("a.obj", kTriangleCorners + "l 1 2\nf 1//1 2//1 3//1\nf 1 2 4\n"), geometry),
              ObjReadFailed);
    EXPECT_TRUE(reader.warnings().isEmpty());
}

// ---- parallel reading ------------------------------------------------------

// Many short sections with relative and absolute references, group and
// material switches, n-gons, left-out elements and dangling references, so
// that a parallel read cuts through all of them.
QByteArray sectionedObj(int sections)
{
    const auto n = [](int value) { return QByteArray::number(value); };
    QByteArray text = "mtllib first.mtl\n";
    for (int i = 0; i < sections; ++i) {
        // Each section adds three vertices, two UVs and one normal. The reference numbers below
        // are worked out from these counts, so they must change together.
        text += "v " + n(i) + " 0 0\nv 0 " + n(i) + ".5 0\nv 0 0 -" + n(i) + "e-1\nvt 0 " + n(i) + "\nvt 1 1\nvn 0 0 1\n";
        if (i % 3 == 0)
            text += "g part" + n(i % 5) + (i % 2 ? " shared\n" : "\n");
        // i is odd whenever this holds, so i % 6 gives only m1, m5 and m3. With the default
        // material of section 0 that makes four materials, a count the material tests below build
        // on.
        if (i % 4 == 1)
            text += "usemtl m" + n(i % 6) + "\n";
        // The first face reaches its own section by counting back, the second mixes vertices 1 and
        // 2 of the file with the newest one: section 4 ends at vertex 3 * 4 + 3 = 15. A part that
        // starts in the middle must know how many vertices came before it to get both right.
        text += "f -3/-2/-1 -2/-1/-1 -1/-2/-1\nf 1/1 2/2 " + n(3 * i + 3) + "/1 1/2\n";
        // Only i + 1 normals exist at this point, so 6 * i + 9 points ahead. With 60 sections,
        // section 0 asks for normal 9 and section 7 for 51, which come later; section 14 asks for
        // 93, which never comes, and its face loses its normals.
        if (i % 7 == 0)
            text += "f 1 2 3 4 5\nl 1 2\np 3\nf 1//" + n(6 * i + 9) + " 2//1 3//1\n";
        // UV 99 is the first one of section 49. It lies ahead of earlier sections and is not there
        // at all in a file of fewer than 50. The bare g leaves the faces after it ungrouped until
        // the next g line.
        if (i % 9 == 0)
            text += "f 1/99 2/99 3/99\ng\nf 1 2 3\n";
    }
    // The last mtllib wins, so the first and the last part of the file each bring a name and the
    // later one has to prevail.
    return text + "mtllib last.mtl\n";
}

struct ParallelCase {
    const char* name;
    QByteArray obj;
    // Passed on as includeGroups.
    bool groups;
    // Whether the file is read in parts at all: what only a single pass reads
    // (a continued face, more materials than a part can number) is not; none
    // when that depends on where the parts are cut.
    std::optional<bool> inChunks = true;
};

void PrintTo(const ParallelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParallelReadTest : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelReadTest, ReadsAsASinglePassDoes)
{
    const ParallelCase& c = GetParam();
    OxTestFolder files;
    const QString path = files.write("a.obj", c.obj);
    // Makes a new reader and geometry for each call, so nothing carries over from one thread count
    // to the next.
    const auto read = [&](int threads) {
        OxObjReadOptions options;
        options.includeGroups = c.groups;
        options.threads = threads;
        // Small enough that even these short files are cut into several parts.
        options.minChunkBytes = 64;
        OxObjReader reader(options);
        OxObjGeometry geometry;
        const unsigned result = reader.readObjFile(path, geometry);
        // A part whose counts missed something is read again in one pass, with
        // the same result: the parts must really have been read in parallel.
        if (c.inChunks) {
            // Guards the comparison itself: if the reader quietly fell back to one pass, the
            // results would agree without testing anything. A thread count of 0 is expected to cut
            // the file too; only 1 means a single pass.
            EXPECT_EQ(reader.chunksRead() > 1, threads != 1 && *c.inChunks);
        }
        // Failed reads are compared in the same way, so a parallel read must give the same
        // message, with the same line number, as a single pass.
        return QStringList{QString::number(result), dumpObjGeometry(geometry), reader.errorMessage(),
                           reader.warnings().join('\n')};
    };
    const QStringList single = read(1);
    for (int threads : {0, 2, 3, 8}) {
        // Names the thread count in a failure, including those raised inside the lambda, which
        // does not print it.
        SCOPED_TRACE(threads);
        EXPECT_EQ(read(threads).join("\n---\n").toStdString(), single.join("\n---\n").toStdString());
    }
}

// Lines the count pass of a parallel read looks at in blocks: keywords that
// only look like "v", "vn" or "f", a terminator inside a line, blank and
// carriage-return lines, and faces of every length around a block's 64 bytes
// with their tokens falling on either side of its edges.
QByteArray oddLines()
{
    QByteArray text = "v\nvn\nvnx 1 2 3\nvt\n  \t f 1 2 3\n\r\n \nfx 1 2 3\nf 1 2 3\r\n";
    // The length is given because the text has a zero byte in it; without the 9, QByteArray would
    // stop there and lose the line end.
    text += QByteArray("v 1 2\0 3\n", 9);
    QByteArray corners;
    for (int i = 0; i < 40; ++i) {
        corners += " " + QByteArray::number(i % 3 + 1);
        // The first line grows by two bytes a turn, from 3 to 81 without its line end, and so
        // passes 64. In the second, the blanks move the third corner from offset 55 up to 98.
        // Corners use vertices 1 to 3 only, so a section with vertices has to come first in the
        // file.
        text += "f" + corners + "\n" + QByteArray(i % 7, ' ') + "f 1 2" + QByteArray(50 + i, ' ') + "3 1\n";
    }
    return text;
}

QByteArray manyMaterialsInSections()
{
    QByteArray text = sectionedObj(20);
    // The sections bring four materials, so many251 is the 256th and many252 is one too many. The
    // error must be found at the same line however the file is cut.
    for (int i = 0; i < 300; ++i)
        text += "usemtl many" + QByteArray::number(i) + "\nf 1 2 3\n";
    return text;
}

// Every one of the 256 materials a file may have, selected again in its last
// part: a chunk there meets more materials than its facets can number.
QByteArray everyMaterialAgainAtTheEnd()
{
    QByteArray names;
    // Adds 249 to the four materials of the sections, 253 so far.
    for (int i = 0; i < 249; ++i)
        names += "usemtl many" + QByteArray::number(i) + "\nf 1 2 3\n";
    QByteArray again = "usemtl default\nf 1 2 3\n";
    // Of m0 to m5 the sections have used m1, m3 and m5, so three are new and the file has exactly
    // 256. One more would make the read fail instead of testing the limit.
    for (int i = 0; i < 6; ++i)
        again += "usemtl m" + QByteArray::number(i) + "\nf 1 2 3\n";
    return sectionedObj(60) + names + again + names;
}

// Cases without a last value expect the file to be read in parts. "-999" fails as soon as it is
// met, with 90 vertices so far, while 5000 could still be met and is judged after the last part.
// In DamagedVerticesAndACutEnd, 20 sections make 60 vertices, so the damaged ones are 61 and 62;
// "f 1 2 61" at the far end must still find out that 61 is damaged.
INSTANTIATE_TEST_SUITE_P(
    Files, ParallelReadTest,
    ::testing::Values(
        ParallelCase{"Good", sectionedObj(60), true}, ParallelCase{"GoodWithoutGroups", sectionedObj(60), false},
        ParallelCase{"ErrorInTheLastChunk", sectionedObj(60) + "f 1 2 0\n", true},
        ParallelCase{"ErrorInTheMiddle", sectionedObj(30) + "f -1 -2 -999\n" + sectionedObj(30), true},
        ParallelCase{"ForwardReferenceNeverMet", sectionedObj(30) + "f 1 2 5000\n" + sectionedObj(30), true},
        ParallelCase{"TooManyMaterials", manyMaterialsInSections(), true},
        ParallelCase{"EveryMaterialAgainAtTheEnd", everyMaterialAgainAtTheEnd(), true, std::nullopt},
        // Faces a chunk counts by their corners before reading them.
        ParallelCase{"OddFaces",
                     "f\n" + sectionedObj(30) + "f 1 2\nfo 1 2 3\nf\t1/1 2/2\v3/3 4/4\r\nf 1  2 3 4 5 6\n" + sectionedObj(30),
                     true},
        ParallelCase{"OddLines", sectionedObj(20) + oddLines() + sectionedObj(20) + oddLines(), true},
        // Faces of later parts use a damaged vertex of an earlier one; the last part ends inside a line.
        ParallelCase{"DamagedVerticesAndACutEnd",
                     sectionedObj(20) + "v 1 nan 2\nv 3 4\nf -1 -2 -3\n" + sectionedObj(40) + "f 1 2 61\nv 0.5 1", true},
        ParallelCase{"FaceContinuedOnTheNextLine", sectionedObj(30) + "f 1 2 \\\n3 4\n" + sectionedObj(30), true, false}),
    [](const ::testing::TestParamInfo<ParallelCase>& info) { return std::string(info.param.name); });

// ---- bad input -------------------------------------------------------------

struct BadObjCase {
    const char* name;
    QByteArray obj;
    // The whole message, with the place in it, not just a part to look for.
    QString message;
};

void PrintTo(const BadObjCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadObjTest : public ::testing::TestWithParam<BadObjCase> {};

TEST_P(BadObjTest, FailsWithThePlaceAndLeavesNothing)
{
    const BadObjCase& c = GetParam();
    OxTestFolder files;
    OxObjReader reader;
    OxObjGeometry geometry;
    EXPECT_EQ(reader.readObjFile(files.write("bad.obj", c.obj), geometry), ObjReadFailed);
    EXPECT_EQ(reader.errorMessage().toStdString(), c.message.toStdString());
    // Vertices were read before the error in each of these files, so an empty dump shows that a
    // failed read leaves no partial geometry behind.
    EXPECT_EQ(dumpObjGeometry(geometry).toStdString(), "v0 vt0");
}

QByteArray manyCornersFace(int corners)
{
    QByteArray text = "v 0 0 0\nf";
    for (int i = 0; i < corners; ++i)
        text += i % 100 == 99 ? " \\\n1" : " 1";
    return text;
}

QByteArray manyMaterials(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "usemtl m" + QByteArray::number(i) + "\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    References, BadObjTest,
    ::testing::Values(BadObjCase{"VertexZero", "v 0 0 0\nv 1 0 0\nf 1 2 0\n",
                                 "Bad vertex reference 0 (2 vertices so far) on line 3 in OxObjImporter"},
                      BadObjCase{"VertexBeyond", "v 0 0 0\nf 1 1 3\nf 1 1 2\nv 1 0 0\n",
                                 "Bad vertex reference 3 (2 vertices in all) on line 2 in OxObjImporter"},
                      BadObjCase{"VertexTooFarBack", "v 0 0 0\nf -1 -1 -2\n",
                                 "Bad vertex reference -2 (1 vertices so far) on line 2 in OxObjImporter"},
                      BadObjCase{"VertexNotANumber", "v 0 0 0\nf a b c\n",
                                 "Bad vertex reference 0 (1 vertices so far) on line 2 in OxObjImporter"},
                      // Quoted as written, whatever the number read saturates at.
                      BadObjCase{"VertexHuge", "v 0 0 0\nf 1 1 99999999999999999999999\n",
                                 "Bad vertex reference 99999999999999999999999 (1 vertices so far) on line 2 in OxObjImporter"},
                      BadObjCase{"VertexHugeNegativeWithFields", "v 0 0 0\nf 1 1 -99999999999999999999999/1/1\n",
                                 "Bad vertex reference -99999999999999999999999 (1 vertices so far) on line 2 in "
                                 "OxObjImporter"},
                      BadObjCase{"VertexHugeOnAContinuedLine", "v 0 0 0\nf 1 1 \\\n12345678901234567890\n",
                                 "Bad vertex reference 12345678901234567890 (1 vertices so far) on line 3 in OxObjImporter"},
                      BadObjCase{"LineNumbersCountContinuations", "v 0 0 0\nf 1 \\\n1 1\nf 1 1 5\n",
                                 "Bad vertex reference 5 (1 vertices in all) on line 4 in OxObjImporter"},
                      BadObjCase{"FaceLineOverTokenRoom", manyCornersFace(300).replace(" \\\n", " "),
                                 "Line has more than 256 tokens on line 2 in OxObjImporter"},
                      BadObjCase{"FaceOverCornerLimit", manyCornersFace(256),
                                 "Face has more than 255 corners on line 4 in OxObjImporter"},
                      BadObjCase{"TooManyMaterials", manyMaterials(257), "More than 256 materials on line 257 in OxObjImporter"}),
    [](const ::testing::TestParamInfo<BadObjCase>& info) { return std::string(info.param.name); });

TEST(ObjReader, LongCommentLinesAreHarmless)
{
    OxTestFolder files;
    OxObjGeometry geometry;
    OxObjReader reader;
    // Each of the 2000 blanks becomes " x", which makes far more words than the 256 tokens a line
    // may have. The limit must not apply to comments.
    EXPECT_EQ(reader.readObjFile(files.write("a.obj", "#" + QByteArray(2000, ' ').replace(' ', " x") + "\nv 1 1 1\n"), geometry),
              ObjReadOk);
    EXPECT_EQ(geometry.vertices.size(), 1u);
}

TEST(ObjReader, EmbeddedGeometryStopsAfterTheEndMarkAndKeepsTheCallersLineCount)
{
    OxTestFolder files;
    OxTextInputFile file(files.write("scene.txt", "{\nv 0 0 0\nf 1 1 1\n}\nnext 1\n"), false, true);
    ASSERT_TRUE(file.open());
    // The reader counts on from here: the opening brace, two statements and the end mark are four
    // lines, 7 + 4 = 11. The caller can then number its own next line correctly.
    int line = 7;
    OxObjGeometry geometry;
    OxObjReader reader;
    EXPECT_EQ(reader.readObjStream(file, geometry, &line), ObjReadOk);
    EXPECT_EQ(line, 11);
    EXPECT_EQ(geometry.triangles.size(), 1u);
    // The stream must stand right behind the end mark; a reader that took one line more would
    // swallow the caller's "next".
    expectNextLineStartsWith(file, "next");
}

TEST(ObjReader, CompressedFileReadsLikeThePlainOne)
{
    OxObjReader reader;
    OxObjGeometry plain;
    OxObjGeometry compressed;
    ASSERT_EQ(reader.readObjFile(objTestData("cube.obj"), plain), ObjReadOk);
    ASSERT_EQ(reader.readObjFile(objTestData("cube.obz"), compressed), ObjReadOk);
    EXPECT_EQ(dumpObjGeometry(compressed), dumpObjGeometry(plain));
    // Agreement alone would also hold for two equally wrong reads, so the plain one is checked
    // against known text as well.
    EXPECT_EQ(dumpObjGeometry(plain).toStdString(),
              "v8 vt4 | quad m0 0/0 1/1 2/2 3/3 | quad m0 4/0 7/1 6/2 5/3 | quad m1 0/0 4/1 5/2 1/3 | "
              "quad m1 1/0 5/1 6/2 2/3 | quad m1 2/0 6/1 7/2 3/3 | quad m1 4/0 0/1 3/2 7/3 | "
              "g 'caps' q0,1 | g 'sides' q2,3,4,5 | mtl red,blue | lib cube.mtl");
}

TEST(ObjReader, ReadsEveryKindOfStatement)
{
    OxObjReader reader;
    OxObjGeometry geometry;
    ASSERT_EQ(reader.readObjFile(objTestData("features.obj"), geometry), ObjReadOk);
    // The quad on the vertex of two values is left out.
    EXPECT_EQ(dumpObjGeometry(geometry).toStdString(),
              "v13 vt3 | tri m0 0/0 1/1 2/2 | poly m1 0/0 1/0 2/0 3/0 4/0 5/0 | "
              "poly m0 0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0 9/0 10/0 11/0 | g 'features' | g 'left' t0 | g 'right' t0 p0 | "
              "mtl skin,cloth | lib features.mtl");
    EXPECT_EQ(reader.warnings().join('\n').toStdString(),
              "1 vertex line lacks three finite coordinates (line 17); 1 face that uses it was left out");
    const OxObjPoint& third = geometry.vertices[2];
    EXPECT_FLOAT_EQ(third.x, 2.5f);
    EXPECT_FLOAT_EQ(third.y, -0.2f);
    EXPECT_FLOAT_EQ(third.z, 40.0f);
    // The damaged vertex keeps its place as the thirteenth, with coordinates that add up to 0.
    const OxObjPoint& twoValues = geometry.vertices[12];
    EXPECT_EQ(twoValues.x + twoValues.y + twoValues.z, 0.0f);
    EXPECT_FLOAT_EQ(geometry.uvs[2].u, 1.0f);
}

TEST(ObjReader, EveryStatementContinuesAfterATrailingBackslash)
{
    // The backslash may stand alone or end the last token; a continued comment stays one line.
    OxTestFolder files;
    OxObjReader reader;
    OxObjGeometry geometry;
    const QByteArray obj = "v 1 2 \\\n3\nv 4\\\n5 \\\n6\nv 7 8 9\nvt 0.5 \\\n0.25\nusemtl red \\\nmetal\n"
                           "g left \\\nright\n# a note \\\nf 1 2 3\nf 1 \\\n2 3 \\\n\nv 0 \\";
    ASSERT_EQ(reader.readObjFile(files.write("a.obj", obj), geometry), ObjReadOk) << reader.errorMessage().toStdString();
    EXPECT_EQ(dumpObjGeometry(geometry).toStdString(),
              "v4 vt1 | tri m0 0/0 1/0 2/0 | tri m0 0/0 1/0 2/0 | g 'left' t0,1 | g 'right' t0,1 | mtl red metal");
    // The last vertex ends the file inside its continuation: it lacks coordinates.
    EXPECT_EQ(reader.warnings().join('\n').toStdString(),
              "1 vertex line lacks three finite coordinates (line 18); the file ends inside line 18: it may be cut short");
    const float expected[][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // Only the first three; the fourth vertex is the incomplete one at the end.
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(geometry.vertices[size_t(v)].x, expected[v][0]) << v;
        EXPECT_EQ(geometry.vertices[size_t(v)].y, expected[v][1]) << v;
        EXPECT_EQ(geometry.vertices[size_t(v)].z, expected[v][2]) << v;
    }
    EXPECT_EQ(geometry.uvs[0].u, 0.5f);
    EXPECT_EQ(geometry.uvs[0].v, 0.25f);
}

TEST(ObjReader, MissingAndCorruptFiles)
{
    OxTestFolder files;
    OxObjReader reader;
    OxObjGeometry geometry;
    // A file that is not there has its own result code, apart from one that opens but cannot be
    // read through.
    EXPECT_EQ(reader.readObjFile(files.filePath("none.obj"), geometry), ObjCannotOpen);
    QFile source(objTestData("cube.obz"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray gzip = source.readAll();
    // A gzip file ends in 8 bytes of checksum and length, so taking off 12 also cuts into the
    // compressed data. The file opens, and the failure comes only while reading.
    EXPECT_EQ(reader.readObjFile(files.write("cut.obz", gzip.left(gzip.size() - 12)), geometry), ObjReadFailed);
    EXPECT_TRUE(reader.errorMessage().startsWith("Could not read")) << reader.errorMessage().toStdString();
}

TEST(ObjReader, MaterialLibraryIsFoundBesideTheObjFile)
{
    const QString obj = objTestData("cube.obj");
    EXPECT_EQ(OxObjReader::findMaterialLibrary(obj, "cube.mtl"), QDir::cleanPath(objTestData("cube.mtl")));
    EXPECT_TRUE(OxObjReader::findMaterialLibrary(obj, "missing.mtl").isEmpty());
    // "." names the folder itself, which exists but is no file and so must not be taken for a
    // library.
    EXPECT_TRUE(OxObjReader::findMaterialLibrary(obj, ".").isEmpty());
    // A statement with blanks names one file when there is one; else a list
    // of files, where "\ " is a blank inside a name.
    OxTestFolder files;
    const QString inFolder = files.write("model.obj", "");
    const QString spaced = files.write("My Materials.mtl", "");
    EXPECT_EQ(OxObjReader::findMaterialLibrary(inFolder, "My Materials.mtl"), QDir::cleanPath(spaced));
    // The first statement stays whole because that file was written to the folder above; otherwise
    // a blank separates names. The last case shows that the list is not narrowed to files that
    // exist.
    const struct {
        const char* statement;
        QStringList names;
    } cases[] = {{"My Materials.mtl", {"My Materials.mtl"}},
                 {"My\\ Materials.mtl", {"My Materials.mtl"}},
                 {"a.mtl b\\ c.mtl", {"a.mtl", "b c.mtl"}},
                 {"missing.mtl b.mtl", {"missing.mtl", "b.mtl"}}};
    for (const auto& c : cases)
        EXPECT_EQ(OxObjReader::materialLibraryNames(inFolder, QString::fromLatin1(c.statement)), c.names) << c.statement;
}

TEST(ObjReader, ReportFormat)
{
    // A negative line number means there is no place to name, and the text comes back unchanged.
    EXPECT_EQ(OxObjReader::reportObjError("Oops", -1), "Oops");
    EXPECT_EQ(OxObjReader::reportObjError("Oops", 3), "Oops on line 3 in OxObjImporter");
}

// Inputs meant to hang, overflow or crash a reader (the fuzzer's findings
// belong here too): both readers must come to an end with a result code.
TEST(ObjReader, HostileInputsReadToAnEnd)
{
    const QDir dir(objTestData("hostile"));
    const QStringList names = dir.entryList(QDir::Files);
    // With a missing or empty folder the loop below would run zero times and the test would pass
    // without reading anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        OxObjReader reader;
        OxObjGeometry geometry;
        const unsigned result = reader.readObjFile(dir.filePath(name), geometry);
        // Either outcome is fine, as the aim is to return at all, but ObjCannotOpen is not
        // accepted: the file was listed just before and has to be opened.
        EXPECT_TRUE(result == ObjReadOk || result == ObjReadFailed) << name.toStdString();
        OxMtlLibrary library;
        // Each file goes through the material reader too, whatever its type, so one input tests
        // both parsers. That reader shares ObjReadOk but has its own failure code.
        const unsigned mtlResult = OxMtlReader().readMaterialLibrary(dir.filePath(name), library);
        EXPECT_TRUE(mtlResult == ObjReadOk || mtlResult == MtlReadFailed) << name.toStdString();
    }
}

} // namespace
