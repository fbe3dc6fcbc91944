/*
 * Checks the kit's error reporting: the fixed texts of the codes, the callbacks that receive each
 * report, and the assertion macro that recovers instead of aborting. Callbacks are registered with
 * the kit and capture objects of the tests, so each must be taken off before those objects are
 * gone.
 */
#include "fuerror.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A few texts as log readers know them (a typo, a trailing space and a
// missing full stop included), and the fallback for codes without one.
TEST(FUErrorTest, KnownCodesKeepTheirTextOthersFallBack)
{
    const std::vector<std::pair<uint32_t, const char*>> samples = {
        {0, "Generic Error."},
        {57, "Invalid filename for image: "},
        {73, "Unkown element attribute."},
        {132, "Spline contains one or more unsupported interpolation types"},
        {200, "COLLADA document written successfully."},
    };
    for (const auto& entry : samples)
        EXPECT_STREQ(FUError::GetErrorString(entry.first), entry.second) << entry.first;
    // Code 12 lies among the known codes but has no text of its own, and 99999 lies far beyond
    // them. CUSTOM_MESSAGE gives an empty text, because such a report brings its own.
    EXPECT_STREQ(FUError::GetErrorString(12), "Unknown error code.");
    EXPECT_STREQ(FUError::GetErrorString(99999), "Unknown error code.");
    EXPECT_STREQ(FUError::GetErrorString(FUError::CUSTOM_MESSAGE), "");
}

class FUErrorCallbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback captures this fixture, so the handle is kept for TearDown to remove it.
        m_handle = FUError::AddErrorCallback([this](const FUErrorReport& report) { m_reports.push_back(report); });
    }
    void TearDown() override { FUError::RemoveErrorCallback(m_handle); }

    int m_handle = 0;
    std::vector<FUErrorReport> m_reports;
};

TEST_F(FUErrorCallbackTest, CallbacksSeeLevelCodeLineAndText)
{
    FUError::Error(FUError::WARNING_LEVEL, 73, 12);
    FUError::Error(FUError::ERROR_LEVEL, 1);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].level, FUError::WARNING_LEVEL);
    EXPECT_EQ(m_reports[0].code, 73u);
    EXPECT_EQ(m_reports[0].line, 12u);
    EXPECT_EQ(m_reports[0].text, "Unkown element attribute.");
    EXPECT_EQ(m_reports[1].level, FUError::ERROR_LEVEL);
    EXPECT_EQ(m_reports[1].line, 0u);

    // TearDown will remove the same handle again, so RemoveErrorCallback has to accept one that is
    // already gone.
    FUError::RemoveErrorCallback(m_handle);
    FUError::Error(FUError::DEBUG_LEVEL, 199);
    EXPECT_EQ(m_reports.size(), 2u);
}

TEST_F(FUErrorCallbackTest, FormattedReportsCarryTheirSourceLocation)
{
    FUError::ErrorFormatted(FUError::ERROR_LEVEL, "fasimportdocument.cpp", 42,
                            "Invalid qualifier for animation channel target: %s", ".Q");
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].code, FUError::CUSTOM_MESSAGE);
    // The source location is put before the formatted message as "file(line): ".
    EXPECT_EQ(m_reports[0].text, "fasimportdocument.cpp(42): Invalid qualifier for animation channel target: .Q");
}

TEST(FUErrorAssertionTest, AFailedAssertionReportsAndRecoversWithoutAborting)
{
    std::vector<std::string> failures;
    FUError::SetAssertionFailedCallback(
        [&failures](const char* file, int line, const char* condition) { failures.push_back(condition); });
    auto checked = [](int value) {
        // The second argument is a statement that runs when the condition is false; here it leaves
        // the lambda with -1. The condition's source text goes to the callback.
        FUAssert(value > 0, return -1);
        return value;
    };
    EXPECT_EQ(checked(5), 5);
    EXPECT_EQ(checked(-5), -1);
    // The callback refers to the local list, so it is removed before the test ends.
    FUError::SetAssertionFailedCallback(nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "value > 0");
}

} // namespace
