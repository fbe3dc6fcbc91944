/*
 * Sorts plug-ins by kind as they are added, then uses them to serve loads and saves. A path's
 * extension selects one archive, which does the reading or writing. After a load, extra techniques
 * are turned into plug-in objects and lose their child nodes; a save rebuilds those nodes for the
 * archive and drops them again. Techniques are matched to plug-ins by profile name.
 */
#include "fcolladapluginmanager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "fcparchive.h"
#include "fcpextratechnique.h"
#include "fuerror.h"

namespace {

// The length check comes first because the three-iterator std::equal reads as many characters of b
// as a has.
bool equalsIgnoringCase(const std::string& a, const char* b)
{
    if (b == nullptr || a.size() != std::strlen(b))
        return false;
    return std::equal(a.begin(), a.end(), b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Every technique of every extra of the document, tracked so that a plug-in
// releasing one of them cannot leave a dangling entry.
std::vector<FUTrackedPtr<FCDETechnique>> techniquesOf(FCDocument* document)
{
    // A snapshot, so that plug-ins may change the document's extras while the caller walks the
    // result.
    std::vector<FUTrackedPtr<FCDETechnique>> techniques;
    for (FCDExtra* extra : document->GetExtras())
        for (size_t t = 0; t < extra->GetTypeCount(); ++t) {
            FCDEType* type = extra->GetType(t);
            for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
                techniques.emplace_back(type->GetTechnique(i));
        }
    return techniques;
}

} // namespace

FColladaPluginManager::FColladaPluginManager()
{
    // Called from this constructor's body, where the virtual AddPlugin already resolves to this
    // class and the filing vectors exist. From the base constructor it would reach the base
    // version and file nothing.
    LoadBuiltInLibraries();
}

FColladaPluginManager::~FColladaPluginManager() = default;

bool FColladaPluginManager::AddPlugin(FUPlugin* plugin)
{
    FUAssert(plugin != nullptr, return false);
    if (FCPExtraTechnique* technique = FUDynamicCast<FCPExtraTechnique>(plugin)) {
        const char* profile = technique->GetProfileName();
        // A null or empty profile is refused just like a taken one. The plug-in is released here,
        // so the caller must not touch it after false.
        if (profile == nullptr || *profile == '\0' || FindExtraTechnique(profile) != nullptr) {
            plugin->Release();
            return false;
        }
        m_extraTechniques.emplace_back(technique);
    } else if (FCPArchive* archive = FUDynamicCast<FCPArchive>(plugin)) {
        m_archives.emplace_back(archive);
    }
    // The base takes ownership; a plug-in of neither kind is kept there without being filed.
    return FUPluginManager::AddPlugin(plugin);
}

FCPExtraTechnique* FColladaPluginManager::FindExtraTechnique(const std::string& profile) const
{
    // Profiles match exactly, case included, unlike file extensions.
    for (const auto& technique : m_extraTechniques)
        if (technique != nullptr && profile == technique->GetProfileName())
            return technique;
    return nullptr;
}

std::string FColladaPluginManager::ExtensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t separator = path.find_last_of("/\\");
    // In "dir.v2/model" the dot at 3 lies before the separator at 6, so there is no extension.
    // "dir/Model.DAE" passes and gives "dae".
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return std::string();
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

FCPArchive* FColladaPluginManager::FindArchive(const std::string& path) const
{
    const std::string extension = ExtensionOf(path);
    if (!extension.empty()) {
        // Archives are tried in the order they were added, so the earlier of two listing the same
        // extension wins.
        for (const auto& archive : m_archives) {
            if (archive == nullptr)
                continue;
            const int count = archive->GetSupportedExtensionsCount();
            for (int i = 0; i < count; ++i)
                if (equalsIgnoringCase(extension, archive->GetSupportedExtensionAt(i)))
                    return archive;
        }
    }
    // A path without an extension ends here too, with the same error.
    FUError::Error(FUError::ERROR_LEVEL, 11, 0);
    return nullptr;
}

bool FColladaPluginManager::LoadDocumentFromFile(FCDocument* document, const std::string& path)
{
    FCPArchive* archive = FindArchive(path);
    // Only the archive found is asked: when it cannot import, the load fails without trying a
    // later one that lists the same extension.
    if (archive == nullptr || document == nullptr || !archive->IsImportSupported())
        return false;
    if (!archive->ImportFile(path.c_str(), document))
        return false;
    PostImportDocument(document);
    return true;
}

bool FColladaPluginManager::LoadDocumentFromMemory(FCDocument* document, const std::string& path, const void* contents,
                                                   size_t length)
{
    FCPArchive* archive = FindArchive(path);
    if (archive == nullptr || document == nullptr || !archive->IsImportSupported())
        return false;
    if (!archive->ImportFileFromMemory(path.c_str(), document, contents, length))
        return false;
    PostImportDocument(document);
    return true;
}

bool FColladaPluginManager::SaveDocumentToFile(FCDocument* document, const std::string& path)
{
    FCPArchive* archive = FindArchive(path);
    if (archive == nullptr || document == nullptr || !archive->IsExportSupported())
        return false;
    // The nodes must exist before the archive writes. The result is kept aside so that the
    // clean-up runs after a failed export as well.
    PreExportDocument(document);
    const bool written = archive->ExportFile(path.c_str(), document);
    PostExportDocument();
    return written;
}

void FColladaPluginManager::PostImportDocument(FCDocument* document)
{
    for (FCDETechnique* technique : techniquesOf(document)) {
        // The tracked entry is read at its turn in the loop, so a technique released by an earlier
        // plug-in call shows as null.
        if (technique == nullptr)
            continue;
        FCPExtraTechnique* plugin = FindExtraTechnique(technique->GetProfile());
        if (plugin == nullptr)
            continue;
        FUTrackable* data = plugin->ImportTechnique(technique, technique->GetExtraOwner());
        if (data != nullptr) {
            technique->SetPluginObject(data);
            // The object now holds the data. Nodes left here would still be present when
            // ExportTechnique adds its own, and the data would be written twice.
            technique->ReleaseChildNodes();
        }
    }
}

void FColladaPluginManager::PreExportDocument(FCDocument* document)
{
    // Starts afresh, so entries from an earlier pass are not emptied after this save.
    m_exportedTechniques.clear();
    for (FCDETechnique* technique : techniquesOf(document)) {
        // Techniques without a plug-in object still carry their data as child nodes, so they are
        // neither rewritten nor recorded for emptying.
        if (technique == nullptr || technique->GetPluginObject() == nullptr)
            continue;
        if (FCPExtraTechnique* plugin = FindExtraTechnique(technique->GetProfile()))
            plugin->ExportTechnique(technique, technique->GetPluginObject());
        m_exportedTechniques.emplace_back(technique);
    }
}

void FColladaPluginManager::PostExportDocument()
{
    for (FCDETechnique* technique : m_exportedTechniques)
        if (technique != nullptr)
            technique->ReleaseChildNodes();
    m_exportedTechniques.clear();
}
