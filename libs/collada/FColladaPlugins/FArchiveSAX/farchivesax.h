#pragma once

#include "OxaCollada_export.h"
#include "fcparchive.h"

// The archive through which the kit reads COLLADA files (and memory blocks)
// into documents and writes documents back as COLLADA text. It claims "dae"
// and "xml", which can never be removed. Each call makes its own contexts,
// so the archive keeps no state between calls.
class OXACOLLADA_EXPORT FArchiveSAX : public FCPArchive {
    FU_DECLARE_OBJECT_TYPE(FArchiveSAX)
public:
    // Makes the kit create this archive at every initialisation from now on.
    static void RegisterBuiltInLibrary();

    FArchiveSAX() : FCPArchive({"dae", "xml"}) {}

    const char* GetPluginName() const override { return "FCollada SAX Archiver"; }
    uint32_t GetPluginVersion() const override { return 0x30100; }
    FUPlugin* CreateInstance() const override { return new FArchiveSAX(); }

    bool IsImportSupported() const override { return true; }
    bool IsExportSupported() const override { return true; }
    bool IsPartialExportSupported() const override { return false; }

    bool ImportFile(const char* fileUri, FCDocument* document) override;
    bool ImportFileFromMemory(const char* fileUri, FCDocument* document, const void* contents, size_t length) override;
    bool ExportFile(const char* fileUri, FCDocument* document) override;
};
