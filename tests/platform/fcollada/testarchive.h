#pragma once

#include <functional>

#include "fcparchive.h"

// An archive for the tests: claims "dae" and "tst" and runs the test's hooks
// instead of reading or writing anything.
class TestArchive : public FCPArchive {
public:
    static std::function<bool(FCDocument*)> importHook;
    static std::function<bool(FCDocument*)> exportHook;
    static int liveCount;
    // Registers the archive's built-in library (once per process).
    static void Register();

    TestArchive();
    ~TestArchive() override;

    const char* GetPluginName() const override { return "Test Archive"; }
    uint32_t GetPluginVersion() const override { return 1; }
    FUPlugin* CreateInstance() const override { return new TestArchive(); }
    bool IsImportSupported() const override { return true; }
    bool IsExportSupported() const override { return true; }
    bool IsPartialExportSupported() const override { return false; }
    bool ImportFile(const char* fileUri, FCDocument* document) override;
    bool ImportFileFromMemory(const char* fileUri, FCDocument* document, const void*, size_t) override;
    bool ExportFile(const char* fileUri, FCDocument* document) override;
};
