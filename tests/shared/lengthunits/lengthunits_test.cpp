#include "oxlengthunitbox.h"
#include "oxlengthunits.h"

#include <gtest/gtest.h>

namespace {

TEST(LengthUnits, ConvertEachUnitToCentimetresRoundingTheProductOnce)
{
    const struct {
        int unit;
        float value;
        float centimetres;
    } cases[] = {
        {OxLengthUnits::Metres, 1.0f, 100.0f},
        {OxLengthUnits::Metres, 2.5f, 250.0f},
        {OxLengthUnits::Centimetres, 12.5f, 12.5f},
        // The inch is the float 2.54 and the product is rounded once: 10 in is the float nearest 25.4.
        {OxLengthUnits::Inches, 10.0f, 25.4f},
        {OxLengthUnits::Feet, 1.0f, 30.48f},
        {OxLengthUnits::Yards, 1.0f, float(36.0 * double(2.54f))},
        {OxLengthUnits::Yards, -2.0f, float(-72.0 * double(2.54f))},
        // An unknown unit leaves the value as typed.
        {5, 7.0f, 7.0f},
        {-1, 7.0f, 7.0f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << row.unit << " value " << row.value);
        EXPECT_EQ(OxLengthUnits::toCentimetres(row.unit, row.value), row.centimetres);
    }
    // One yard is 91.44 cm to within the float's precision.
    EXPECT_FLOAT_EQ(OxLengthUnits::toCentimetres(OxLengthUnits::Yards, 1.0f), 91.44f);
}

TEST(LengthUnits, TheBoxListsTheFiveUnitsAndConvertsThroughItsCurrentOne)
{
    OxLengthUnitBox box;
    ASSERT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemText(0), QStringLiteral("m"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("cm"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("yd"));
    EXPECT_EQ(box.itemText(3), QStringLiteral("ft"));
    EXPECT_EQ(box.itemText(4), QStringLiteral("in"));
    EXPECT_EQ(box.toCentimetres(2.0f), 200.0f);
    box.setCurrentIndex(OxLengthUnits::Inches);
    EXPECT_EQ(box.toCentimetres(10.0f), 25.4f);
}

} // namespace
