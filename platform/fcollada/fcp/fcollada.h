#pragma once

#include <cstddef>
#include <string>

#include "fcollada_export.h"

class FCDocument;
class FColladaPluginManager;

// The kit's process-wide state: an initialisation count, the plug-in manager
// and the open documents. The first Initialize makes the manager (which loads
// the built-in plug-in libraries); the Release that brings the count back to
// zero frees the manager with its plug-ins and every document still open.
class FCOLLADA_EXPORT FCollada {
public:
    // The count after this call.
    static size_t Initialize();
    static size_t Release();
    static size_t GetInitializationCount();

    // Null while the kit is not initialised.
    static FColladaPluginManager* GetPluginManager();

    // A new document, or null while the kit is not initialised. The kit frees
    // it at the last Release unless the caller released it before.
    static FCDocument* NewTopDocument();
    static size_t GetTopDocumentCount();

    // Load and save through the plug-in manager; false while not initialised.
    static bool LoadDocumentFromFile(FCDocument* document, const std::string& path);
    static bool LoadDocumentFromMemory(FCDocument* document, const std::string& path, const void* contents, size_t length);
    static bool SaveDocument(FCDocument* document, const std::string& path);
};
