/*
 * Checks the lookup of numbered strings in numbered tables, and the parser that reads both numbers
 * from a GetStringRes reference. The lookups run from a list of cases with their expected result
 * codes; the parser is fed token arrays as a split line would give them.
 */
#include "oxpz3stringres.h"

#include <gtest/gtest.h>

namespace {

struct LookupCase {
    int table;
    int index;
    OxPz3StringRes::Lookup lookup;
    const char* text;
};

// Index 0 is out of range, and so is 106 in table 1024, whose last entry is 105. A failed lookup
// ends with an empty text.
const LookupCase kLookups[] = {
    {1024, 3, OxPz3StringRes::Found, "Neck"},
    {1024, 105, OxPz3StringRes::Found, "nullMatSphere"},
    {1024, 106, OxPz3StringRes::BadIndex, ""},
    {1024, 0, OxPz3StringRes::BadIndex, ""},
    {1025, 18, OxPz3StringRes::Found, "Shadow Cam Lite 4"},
    {1026, 2, OxPz3StringRes::Found, "Box"},
    {1027, 3, OxPz3StringRes::Found, "Light 3"},
    {1028, 34, OxPz3StringRes::Found, "yTranB"},
    {1028, 35, OxPz3StringRes::Found, "yTranB"},
    {1028, 53, OxPz3StringRes::Found, "Up-Down"},
    {1029, 60, OxPz3StringRes::Found, "snakelo"},
    {1037, 20, OxPz3StringRes::Found, "OK"},
    {1052, 5, OxPz3StringRes::Found, " "},
    {1052, 9, OxPz3StringRes::Found, ":Runtime:Geometries:props:ball.obj"},
    {1052, 13, OxPz3StringRes::Found, " "},
    {1052, 42, OxPz3StringRes::Found, ":Runtime:Geometries:manikin:manikin.obj"},
    {1052, 43, OxPz3StringRes::BadIndex, ""},
    {2000, 1, OxPz3StringRes::UnknownTable, ""},
};

TEST(OxPz3StringResTest, LooksUpEveryTableToItsEnd)
{
    for (const LookupCase& c : kLookups) {
        QString text;
        EXPECT_EQ(OxPz3StringRes::lookup(c.table, c.index, text), c.lookup) << c.table << "," << c.index;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.table << "," << c.index;
    }
}

TEST(OxPz3StringResTest, ReadsTheReferenceAcrossTokens)
{
    // The tokens are arrays because the parser takes plain char pointers, to which a string
    // literal does not convert.
    char t0[] = "GetStringRes(1024,3)";
    char t1[] = "Extra";
    char* one[] = {t0, t1};
    int table = 0;
    int index = 0;
    OxPz3StringRes::parseReference(one, 0, 2, table, index);
    EXPECT_EQ(table, 1024);
    EXPECT_EQ(index, 3);

    char s0[] = "GetStringRes(";
    char s1[] = "1026,";
    char s2[] = "2)";
    char* split[] = {s0, s1, s2};
    OxPz3StringRes::parseReference(split, 0, 3, table, index);
    EXPECT_EQ(table, 1026);
    EXPECT_EQ(index, 2);

    // A reference without arguments sets both numbers to 0, overwriting the 1026 and 2 left by the
    // call before.
    char b0[] = "GetStringRes";
    char* bare[] = {b0};
    OxPz3StringRes::parseReference(bare, 0, 1, table, index);
    EXPECT_EQ(table, 0);
    EXPECT_EQ(index, 0);
}

} // namespace
