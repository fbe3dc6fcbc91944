#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fcollada_export.h"
#include "fupluginmanager.h"
#include "futrackedptr.h"

class FCDocument;
class FCDETechnique;
class FCPArchive;
class FCPExtraTechnique;

// The kit's plug-in manager: files archives and extra-technique plug-ins,
// picks the archive for a path and runs the extra-technique passes around
// loads and saves.
class FCOLLADA_EXPORT FColladaPluginManager : public FUPluginManager {
public:
    // Loads the registered built-in libraries.
    FColladaPluginManager();
    ~FColladaPluginManager() override;

    // Files archives and extra-technique plug-ins; a second extra-technique
    // plug-in for a profile that already has one is released at once.
    bool AddPlugin(FUPlugin* plugin) override;

    size_t GetArchiveCount() const { return m_archives.size(); }
    FCPArchive* GetArchive(size_t index) const { return index < m_archives.size() ? m_archives[index].get() : nullptr; }
    FCPExtraTechnique* FindExtraTechnique(const std::string& profile) const;

    // The path's extension: the text after its last "." when that dot comes
    // after the last "/" and "\\", in lower case; empty when there is none.
    static std::string ExtensionOf(const std::string& path);
    // The first archive listing the path's extension, in any case; reports
    // error 11 and gives null when none does.
    FCPArchive* FindArchive(const std::string& path) const;

    // Load and save through the archive of the path; false when there is
    // none or it fails. A successful load is followed by the after-load pass.
    bool LoadDocumentFromFile(FCDocument* document, const std::string& path);
    bool LoadDocumentFromMemory(FCDocument* document, const std::string& path, const void* contents, size_t length);
    bool SaveDocumentToFile(FCDocument* document, const std::string& path);

    // After a load: each technique of each extra of the document whose profile
    // has a plug-in is offered to its ImportTechnique; an object it returns
    // becomes the technique's plug-in object and the child nodes go.
    void PostImportDocument(FCDocument* document);
    // Before a save: each technique with a plug-in object is handed to the
    // plug-in of its profile to write child nodes.
    void PreExportDocument(FCDocument* document);
    // After a save: the child nodes of those techniques go again.
    void PostExportDocument();

private:
    // Filed views of the plug-ins the base class owns.
    std::vector<FUTrackedPtr<FCPArchive>> m_archives;
    std::vector<FUTrackedPtr<FCPExtraTechnique>> m_extraTechniques;
    std::vector<FUTrackedPtr<FCDETechnique>> m_exportedTechniques;
};
