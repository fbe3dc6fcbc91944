#pragma once

#include <QStringList>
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
    // The entries under /dev/shm of this program's named objects, when the
    // program keeps them in a namespace of its own (none otherwise).
    static QStringList sharedMemoryEntries();

private:
    std::unique_ptr<QTemporaryDir> m_appData;
    std::unique_ptr<OxApp> m_app;
};
