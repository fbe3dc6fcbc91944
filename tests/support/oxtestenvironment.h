#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class OxApp;

// Builds the one core application of a test process on a fresh temporary
// application-data folder, before the first test, and destroys it after the last.
class OxTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static QString appDataPath();

private:
    std::unique_ptr<QTemporaryDir> m_appData;
    std::unique_ptr<OxApp> m_app;
};
