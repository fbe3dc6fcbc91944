/*
 * Checks the conversion between dates and ISO text in both directions, that a refused text leaves
 * the date as it was, and that the current time is plausible.
 */
#include "fudatetime.h"

#include <gtest/gtest.h>

namespace {

TEST(FUDateTimeTest, IsoTextBothWays)
{
    FUDateTime time;
    ASSERT_TRUE(time.FromString("2008-03-09T14:05:07Z"));
    EXPECT_EQ(time, FUDateTime(2008, 3, 9, 14, 5, 7));
    EXPECT_EQ(time.GetYear(), 2008u);
    EXPECT_EQ(time.GetMonth(), 3u);
    EXPECT_EQ(time.GetDay(), 9u);
    EXPECT_EQ(time.GetHour(), 14u);
    EXPECT_EQ(time.GetMinutes(), 5u);
    EXPECT_EQ(time.GetSeconds(), 7u);
    EXPECT_EQ(time.ToString(), "2008-03-09T14:05:07Z");
    // Small numbers are padded with zeros, four digits for the year and two for the rest, which
    // keeps the text at 20 characters.
    EXPECT_EQ(FUDateTime(7, 1, 2, 3, 4, 5).ToString(), "0007-01-02T03:04:05Z");
}

TEST(FUDateTimeTest, ShortTextsLeaveTheDateUnchanged)
{
    const FUDateTime before(2001, 2, 3, 4, 5, 6);
    // The second text lacks only the final Z. The third has 22 characters but just 18 after the
    // white space, so the length must be judged after skipping that.
    for (const char* text : {"", "2008-03-09T14:05:07", "  \n 2008-03-09T14:05:0", "garbage"}) {
        FUDateTime time = before;
        EXPECT_FALSE(time.FromString(text)) << text;
        EXPECT_EQ(time, before) << text;
    }
    FUDateTime time = before;
    EXPECT_TRUE(time.FromString("\n  2010-12-31T23:59:58Z"));
    EXPECT_EQ(time, FUDateTime(2010, 12, 31, 23, 59, 58));
}

TEST(FUDateTimeTest, NowIsAPlausibleUtcTime)
{
    const FUDateTime now = FUDateTime::GetNow();
    EXPECT_GE(now.GetYear(), 2024u);
    EXPECT_GE(now.GetMonth(), 1u);
    EXPECT_LE(now.GetMonth(), 12u);
    EXPECT_EQ(now.ToString().size(), 20u);
}

} // namespace
