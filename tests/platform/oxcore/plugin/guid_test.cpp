/*
 * Checks which texts parse to a GUID, that anything malformed gives the null GUID, and that old
 * numeric class ids map to fixed GUIDs.
 */
#include "oxguid.h"

#include <gtest/gtest.h>

TEST(GUID, parsesAnyLetterCaseWithOrWithoutBraces)
{
    const OxGUID reference = OxGUID::fromString(QStringLiteral("958C301B-DCB3-4CF6-8DF3-BA4A25CC2A93"));
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(reference.toString(), QStringLiteral("958C301B-DCB3-4CF6-8DF3-BA4A25CC2A93"));
    for (const char* text : {"958C301B-DCB3-4cf6-8DF3-BA4A25CC2A93", "{958c301b-dcb3-4cf6-8df3-ba4a25cc2a93}",
                             " 958C301B-DCB3-4CF6-8DF3-BA4A25CC2A93 "})
        EXPECT_EQ(OxGUID::fromString(QString::fromLatin1(text)), reference) << text;
    // Rejected in turn: empty, cut short, a letter that is no hex digit, no dashes, and braces
    // that do not pair up.
    for (const char* text : {"", "958C301B-DCB3-4CF6-8DF3", "958C301B-DCB3-4CF6-8DF3-BA4A25CC2A9G",
                             "958C301BDCB34CF68DF3BA4A25CC2A93", "{958C301B-DCB3-4CF6-8DF3-BA4A25CC2A93}}"})
        EXPECT_TRUE(OxGUID::fromString(QString::fromLatin1(text)).isNull()) << text;
}

// The number fills the first group and the rest is constant, so even id 0 gives a GUID that is not
// null.
TEST(GUID, legacyClassIdsAreStableAndDistinct)
{
    EXPECT_EQ(OxGUID::fromLegacyClassID(2837), OxGUID::fromLegacyClassID(2837));
    EXPECT_NE(OxGUID::fromLegacyClassID(2837), OxGUID::fromLegacyClassID(0x10000015));
    EXPECT_FALSE(OxGUID::fromLegacyClassID(0).isNull());
    // The text form is fixed, since scene files store it.
    EXPECT_EQ(OxGUID::fromLegacyClassID(0x10000015).toString(), QStringLiteral("10000015-0000-0000-4F78-4C6567616379"));
}
