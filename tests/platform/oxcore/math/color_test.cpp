/*
 * Checks float colours against Qt's 8-bit ones in both directions, and their arithmetic. Clamping
 * happens on conversion to Qt, while the operators leave out-of-range values alone.
 */
#include "oxfloatcolor.h"

#include <limits>

#include <gtest/gtest.h>

TEST(OxFloatColor, ConversionToQtClampsEachComponent)
{
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 0.2 gives 51. Values
    // below 0 and NaN become 0, those above 1 become 255.
    const struct {
        OxFloatColor color;
        QRgb expected;
    } cases[] = {
        {{0.0f, 0.5f, 1.0f, 1.0f}, qRgba(0, 128, 255, 255)},
        {{-0.3f, 1.7f, 2.0f, 0.5f}, qRgba(0, 255, 255, 128)},
        {{std::numeric_limits<float>::quiet_NaN(), 0.2f, 0.0f, 1.0f}, qRgba(0, 51, 0, 255)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.color.rgba(), c.expected);
        EXPECT_EQ(c.color.toQColor().rgba(), c.expected);
    }
}

TEST(OxFloatColor, RoundTripThroughQColor)
{
    // Four different channel values, so two swapped channels would be noticed.
    const QColor qt(10, 200, 30, 40);
    EXPECT_EQ(OxFloatColor(qt).toQColor(), qt);
}

// 8-bit channels divided by 255 in single precision, and per-channel
// arithmetic that keeps values outside 0..1.
TEST(OxFloatColor, ArithmeticFromQRgb)
{
    const OxFloatColor c(qRgba(255, 51, 0, 128));
    EXPECT_EQ(c.red(), 1.0f);
    EXPECT_EQ(c.green(), 51.0f / 255.0f);
    EXPECT_EQ(c.blue(), 0.0f);
    EXPECT_EQ(c.a, 128.0f / 255.0f);

    struct Case {
        const char* what;
        OxFloatColor result;
        OxFloatColor expected;
    };
    // The lambdas take their left operand by value, so u stays the same for each case.
    auto scaled = [](OxFloatColor v, float f) { return v *= f; };
    auto added = [](OxFloatColor v, const OxFloatColor& w) { return v += w; };
    auto subtracted = [](OxFloatColor v, const OxFloatColor& w) { return v -= w; };
    auto shifted = [](OxFloatColor v, float f) { return v += f; };
    // These components are exact binary fractions, so the results can be compared without a
    // tolerance. Alpha takes part as well: 0.75 + 128 is 128.75.
    const OxFloatColor u(0.5f, -0.25f, 2.0f, 0.75f);
    const Case cases[] = {
        {"*= scales alpha too", scaled(u, 2.0f), OxFloatColor(1.0f, -0.5f, 4.0f, 1.5f)},
        {"+= colour", added(u, OxFloatColor(0.75f, 0.0f, 1.0f, 0.5f)), OxFloatColor(1.25f, -0.25f, 3.0f, 1.25f)},
        {"-= colour", subtracted(u, OxFloatColor(1.0f, 0.25f, 0.5f, 1.0f)), OxFloatColor(-0.5f, -0.5f, 1.5f, -0.25f)},
        {"+= float", shifted(u, 128.0f), OxFloatColor(128.5f, 127.75f, 130.0f, 128.75f)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.result, k.expected) << k.what;
}
