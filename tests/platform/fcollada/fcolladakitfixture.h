#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fcollada.h"
#include "fuerror.h"
#include "testarchive.h"
#include "testextratechnique.h"

// Each test runs inside one initialisation of the kit with the test archive
// built in, collects the kit's reports and assertion failures, and checks
// that the kit is fully released afterwards.
class FColladaKitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestArchive::Register();
        TestArchive::importHook = nullptr;
        TestArchive::exportHook = nullptr;
        TestExtraTechnique::importCalls = 0;
        TestExtraTechnique::exportCalls = 0;
        m_callback = FUError::AddErrorCallback([this](const FUErrorReport& report) { reports.push_back(report); });
        FUError::SetAssertionFailedCallback([this](const char*, int, const char* condition) { assertions.push_back(condition); });
        ASSERT_EQ(FCollada::Initialize(), 1u);
    }
    void TearDown() override
    {
        while (FCollada::GetInitializationCount() > 0)
            FCollada::Release();
        FUError::RemoveErrorCallback(m_callback);
        FUError::SetAssertionFailedCallback(nullptr);
        EXPECT_EQ(TestArchive::liveCount, 0);
        EXPECT_EQ(TestExtraTechnique::liveCount, 0);
        EXPECT_EQ(TestTechniqueData::liveCount, 0);
    }

    std::vector<FUErrorReport> reports;
    std::vector<std::string> assertions;

private:
    int m_callback = 0;
};
