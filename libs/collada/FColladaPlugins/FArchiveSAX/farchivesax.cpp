#include "farchivesax.h"

#include <exception>

#include "fascodes.h"
#include "fasexportdocument.h"
#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "faswritercontext.h"
#include "fcdocument.h"
#include "fuerror.h"
#include "fupluginmanager.h"

FU_IMPLEMENT_OBJECT_TYPE(FArchiveSAX, FCPArchive)

namespace {

uint32_t ArchiveCount()
{
    return 1;
}

const FUObjectType* ArchiveType(uint32_t)
{
    return &FArchiveSAX::GetClassType();
}

FUPlugin* CreateArchive(uint32_t)
{
    return new FArchiveSAX();
}

// The document's file path after its URL was set to the URI.
std::string FilePathFor(const char* fileUri, FCDocument* document)
{
    document->SetFileUrl(std::string(fileUri != nullptr ? fileUri : ""));
    return document->GetFilePath();
}

template <class Parse> bool Import(FCDocument* document, Parse parse)
{
    bool loaded = false;
    try {
        FASImportDocument root(document);
        FASParserContext context;
        loaded = parse(context, root);
        if (!loaded)
            FUError::Error(FUError::ERROR_LEVEL, FASCode::MALFORMED_XML, 0);
    } catch (const std::exception&) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::PARSE_EXCEPTION, 0);
        loaded = false;
    }
    if (loaded)
        FUError::Error(FUError::DEBUG_LEVEL, FASCode::LOADED, 0);
    return loaded;
}

// Loading the library makes the archive known to the kit before any
// document initialises it.
const bool REGISTERED = (FArchiveSAX::RegisterBuiltInLibrary(), true);

} // namespace

void FArchiveSAX::RegisterBuiltInLibrary()
{
    FUPluginManager::RegisterBuiltInLibrary({ArchiveCount, ArchiveType, CreateArchive});
}

bool FArchiveSAX::IsExtensionSupported(const char* extension) const
{
    for (const std::string& listed : m_extensions)
        if (extension != nullptr && listed == extension)
            return true;
    return false;
}

const char* FArchiveSAX::GetSupportedExtensionAt(int index) const
{
    return index >= 0 && size_t(index) < m_extensions.size() ? m_extensions[size_t(index)].c_str() : "";
}

bool FArchiveSAX::AddExtension(const char* extension)
{
    m_extensions.emplace_back(extension != nullptr ? extension : "");
    return true;
}

bool FArchiveSAX::RemoveExtension(const char* extension)
{
    for (size_t i = FIXED_EXTENSIONS; i < m_extensions.size(); ++i) {
        if (extension != nullptr && m_extensions[i] == extension) {
            m_extensions.erase(m_extensions.begin() + long(i));
            return true;
        }
    }
    return false;
}

bool FArchiveSAX::ImportFile(const char* fileUri, FCDocument* document)
{
    const std::string path = FilePathFor(fileUri, document);
    return Import(document, [&](FASParserContext& context, FASImportDocument& root) { return context.ParseFile(&root, path); });
}

bool FArchiveSAX::ImportFileFromMemory(const char* fileUri, FCDocument* document, const void* contents, size_t length)
{
    FilePathFor(fileUri, document);
    return Import(document, [&](FASParserContext& context, FASImportDocument& root) {
        return context.ParseMemory(&root, static_cast<const char*>(contents), length);
    });
}

bool FArchiveSAX::ExportFile(const char* fileUri, FCDocument* document)
{
    const std::string path = FilePathFor(fileUri, document);
    bool written = false;
    try {
        FASExportDocument root(document);
        FASWriterContext context;
        written = context.WriteFile(root, path);
    } catch (const std::exception&) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::WRITE_FAILED, 0);
        written = false;
    }
    if (written)
        FUError::Error(FUError::DEBUG_LEVEL, FASCode::WRITTEN, 0);
    return written;
}
