#include "oxfloatcolor.h"

#include <limits>

#include <gtest/gtest.h>

TEST(OxFloatColor, ConversionToQtClampsEachComponent)
{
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
    const QColor qt(10, 200, 30, 40);
    EXPECT_EQ(OxFloatColor(qt).toQColor(), qt);
}
