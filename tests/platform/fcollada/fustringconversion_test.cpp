/*
 * Checks the text conversions of FUStringConversion through tables of inputs and expected results:
 * floats, integers, booleans, vectors, matrices, tokens and hex bytes. Floats are tested in both
 * directions, and the text must read back to the same float. The reader that takes a cursor and a
 * remaining length is driven both for one number and in a loop over a list. One test switches the
 * process-wide C locale and puts it back at its end, so its last line has to be reached.
 */
#include "fustringconversion.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FloatTextCase {
    float value;
    const char* text;
};

TEST(FUStringConversionTest, FloatTextForms)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The table brackets two switches of form. Magnitudes up to 1.19e-7 print as 0 while 1.3e-7
    // keeps its digits, and 9999998976, the float just below 1e10, prints in full while 1e10 takes
    // an exponent.
    const std::vector<FloatTextCase> cases = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.1e-7f, "0"},
        {-1.19e-7f, "0"},
        {1.3e-7f, "0.00000013"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {123456.789f, "123456.79"},
        {1.0f / 3.0f, "0.33333334"},
        {9999998976.0f, "9999998976"},
        {1e10f, "1e+10"},
        {-3.5e12f, "-3.5e+12"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const FloatTextCase& c : cases)
        EXPECT_EQ(FUStringConversion::ToString(c.value), c.text) << c.text;
}

TEST(FUStringConversionTest, FloatTextReadsBackToTheSameFloat)
{
    for (float value : {0.1f, 1.0f / 3.0f, 123.456f, -7.25e-3f, 6.02e9f, 3.4e38f, 2e-7f}) {
        const std::string text = FUStringConversion::ToString(value);
        // Equality is exact on purpose: the text has to carry enough digits to name one float, not
        // a near one.
        EXPECT_EQ(FUStringConversion::ToFloat(text), value) << text;
        std::string digits;
        // Without an exponent find returns npos, and substr then takes the whole text.
        for (char c : text.substr(0, text.find('e')))
            if (c >= '0' && c <= '9')
                digits += c;
        // Leading zeros do not count as digits: 0.00725 collects 000725, six characters with the
        // first non-zero at index 3, which leaves three. The limit is ten because a plain number
        // just below 1e10 has ten digits before the point.
        EXPECT_LE(digits.size() - digits.find_first_not_of('0'), 10u) << text;
    }
}

struct NumberCase {
    const char* text;
    size_t length; // bytes the reader may see
    float first;
    size_t consumed; // bytes read by the first number and the blanks after it
};

TEST(FUStringConversionTest, ReadsOneNumberAndAdvancesWithinTheLength)
{
    // In the first case 1.5 takes three bytes and the blank a fourth, so the cursor stops on the
    // 2. Letters stuck to a number are skipped with it: 2.5xyz and its blank take seven bytes. A
    // value too large for a float, as 1e39, gives infinity.
    const std::vector<NumberCase> cases = {
        {"1.5 2", 5, 1.5f, 4},
        {"  \t\r\n-3", 8, -3.0f, 8},
        {"+4.25e1", 7, 42.5f, 7},
        {"1e-2 ", 5, 0.01f, 5},
        {"-1.5E+2\n7", 9, -150.0f, 8},
        {".5", 2, 0.5f, 2},
        {"123456", 3, 123.0f, 3}, // cut by the length: digits past it are never read
        {"12 34", 1, 1.0f, 1},
        {"abc 5", 5, 0.0f, 4}, // no number: 0, and the token is skipped
        {"2.5xyz 1", 8, 2.5f, 7},
        {"INF -INF", 8, std::numeric_limits<float>::infinity(), 4},
        {"1e39", 4, std::numeric_limits<float>::infinity(), 4},
        {"", 0, 0.0f, 0},
    };
    for (const NumberCase& c : cases) {
        // A copy without NUL so that reading past the length would be caught by ASan.
        std::vector<char> bytes(c.text, c.text + c.length);
        const char* cursor = bytes.data();
        size_t remaining = bytes.size();
        EXPECT_EQ(FUStringConversion::ToFloat(cursor, remaining), c.first) << c.text;
        EXPECT_EQ(size_t(cursor - bytes.data()), c.consumed) << c.text;
        // Cursor and remaining length must move by the same amount, or the next read would run
        // past the end or stop short of it.
        EXPECT_EQ(remaining, c.length - c.consumed) << c.text;
    }
}

TEST(FUStringConversionTest, ReadsAListOfNumbersToItsEnd)
{
    const std::string text = " 1 -2 +3\n4.5e1\t-6e-1  ";
    const char* cursor = text.data();
    size_t remaining = text.size();
    std::vector<float> values;
    // The loop ends only if each call shortens the remainder. The two blanks at the end must go
    // with the last number, or one more call would add a 0 to the list.
    while (remaining > 0)
        values.push_back(FUStringConversion::ToFloat(cursor, remaining));
    EXPECT_EQ(values, (std::vector<float>{1.0f, -2.0f, 3.0f, 45.0f, -0.6f}));
}

TEST(FUStringConversionTest, IntegersSignsAndRange)
{
    struct IntCase {
        const char* text;
        int32_t signedValue;
        uint32_t unsignedValue;
    };
    // Fractions are cut, not rounded, so 3.9 gives 3, and values out of range stop at the nearest
    // limit of the type.
    const std::vector<IntCase> cases = {
        {"42", 42, 42}, {" -17 ", -17, 0}, // unsigned readers take no sign
        {"+8", 8, 0},   {"3.9", 3, 3},     {"99999999999", 2147483647, 4294967295u}, {"-99999999999", -2147483647 - 1, 0},
        {"x1", 0, 0},   {"", 0, 0},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(FUStringConversion::ToInt32(std::string(c.text)), c.signedValue) << c.text;
        EXPECT_EQ(FUStringConversion::ToUInt32(std::string(c.text)), c.unsignedValue) << c.text;
    }
}

TEST(FUStringConversionTest, NumbersIgnoreTheCLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text the returned pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/deps installs locales-all)";
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5"); // the locale is really in force
    EXPECT_EQ(FUStringConversion::ToFloat(std::string("1.5")), 1.5f);
    // The comma ends the number even where the locale uses it as the decimal sign.
    EXPECT_EQ(FUStringConversion::ToFloat(std::string("1,5")), 1.0f);
    EXPECT_EQ(FUStringConversion::ToString(1234.5f), "1234.5");
    EXPECT_EQ(FUStringConversion::ToString(FMVector3(0.5f, -1.25f, 2.0f)), "0.5 -1.25 2");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FUStringConversionTest, Booleans)
{
    // These cases fit a rule on the first character alone: 0, f or F means false, as does empty
    // text. So 0.5 is false, and a 0 after a blank is true.
    for (const char* text : {"", "0", "F", "false", "f", "0.5"})
        EXPECT_FALSE(FUStringConversion::ToBoolean(text)) << text;
    for (const char* text : {"1", "true", "T", "yes", " 0"})
        EXPECT_TRUE(FUStringConversion::ToBoolean(text)) << text;
    EXPECT_FALSE(FUStringConversion::ToBoolean(nullptr));
}

TEST(FUStringConversionTest, VectorsAndAngleAxis)
{
    EXPECT_EQ(FUStringConversion::ToVector2("1 2"), FMVector2(1, 2));
    // A missing third component becomes 0, but a missing fourth one in ToVector4 becomes 1.
    EXPECT_EQ(FUStringConversion::ToVector3("1 2"), FMVector3(1, 2, 0));
    EXPECT_EQ(FUStringConversion::ToVector4("0.1 0.2 0.3"), FMVector4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(FUStringConversion::ToVector4("0.1 0.2 0.3 0.5"), FMVector4(0.1f, 0.2f, 0.3f, 0.5f));
    const FMAngleAxis rotation = FUStringConversion::ToAngleAxis("0 0 1 90");
    EXPECT_EQ(rotation.axis, FMVector3(0, 0, 1));
    EXPECT_EQ(rotation.angle, 90.0f);
}

TEST(FUStringConversionTest, MatrixTextIsRowByRowAndTranslationLandsInElementsTwelveToFourteen)
{
    const std::string text = "1 0 0 10 0 1 0 20 0 0 1 30 0 0 0 1";
    // The text lists rows while Values() lists columns: the 10 ends the first row, so it lands in
    // column 3, row 0, which is element 3 * 4 + 0 = 12.
    const FMMatrix44 matrix = FUStringConversion::ToMatrix(text);
    EXPECT_EQ(matrix.Values()[12], 10.0f);
    EXPECT_EQ(matrix.Values()[13], 20.0f);
    EXPECT_EQ(matrix.Values()[14], 30.0f);
    EXPECT_EQ(matrix.GetTranslation(), FMVector3(10, 20, 30));
    EXPECT_EQ(FUStringConversion::ToString(matrix), text);

    const std::string general = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";
    const FMMatrix44 m = FUStringConversion::ToMatrix(general);
    EXPECT_EQ(m[0][1], 5.0f); // column 0, row 1
    EXPECT_EQ(m[1][0], 2.0f);
    EXPECT_EQ(FUStringConversion::ToString(m), general);
}

TEST(FUStringConversionTest, TokensAndHexBytes)
{
    EXPECT_EQ(FUStringConversion::ToStringList("  a\tbb\r\n c  "), (std::vector<std::string>{"a", "bb", "c"}));
    EXPECT_TRUE(FUStringConversion::ToStringList(" \n ").empty());

    const uint8_t bytes[] = {0x00, 0x7F, 0xA5, 0xFF};
    EXPECT_EQ(FUStringConversion::ToHex(bytes, sizeof(bytes)), "007FA5FF");
    EXPECT_EQ(FUStringConversion::FromHex("00 7f\na5FF"), (std::vector<uint8_t>{0x00, 0x7F, 0xA5, 0xFF}));
    // Reading stops at the first character that is neither a hex digit nor a blank, so the digits
    // after the x are lost. A single digit left over, as the C below, gives no byte.
    EXPECT_EQ(FUStringConversion::FromHex("0102x304"), (std::vector<uint8_t>{0x01, 0x02}));
    EXPECT_EQ(FUStringConversion::FromHex("ABC"), (std::vector<uint8_t>{0xAB}));
}

} // namespace
