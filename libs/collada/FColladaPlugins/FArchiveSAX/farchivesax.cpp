/*
 * Connects the COLLADA reader and writer to the kit's plugin manager and runs each load or save.
 * Registration hands over three plain functions that describe and create the archive. Both imports
 * set the document's URL, then pass Import a lambda that does the parsing; Import turns the
 * parser's result or a thrown standard exception into an error code and a bool. Export follows the
 * same pattern inline with a writer context.
 */
#include "farchivesax.h"

#include <exception>
#include <string>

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

// The index is ignored because ArchiveCount reports a single type.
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

// The callable runs before this returns, so the lambdas may capture their caller's locals by
// reference.
template <class Parse> bool Import(FCDocument* document, Parse parse)
{
    bool loaded = false;
    try {
        // Declared before the context, so it outlives the context that parses into it.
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

bool FArchiveSAX::ImportFile(const char* fileUri, FCDocument* document)
{
    const std::string path = FilePathFor(fileUri, document);
    return Import(document, [&](FASParserContext& context, FASImportDocument& root) { return context.ParseFile(&root, path); });
}

bool FArchiveSAX::ImportFileFromMemory(const char* fileUri, FCDocument* document, const void* contents, size_t length)
{
    // Called for its effect on the document's URL; the returned path is not needed, as the content
    // comes from memory.
    FilePathFor(fileUri, document);
    return Import(document, [&](FASParserContext& context, FASImportDocument& root) {
        return context.ParseMemory(&root, static_cast<const char*>(contents), length);
    });
}

bool FArchiveSAX::ExportFile(const char* fileUri, FCDocument* document)
{
    const std::string path = FilePathFor(fileUri, document);
    bool written = false;
    // The constructors sit inside the try too, so a standard exception while the document is being
    // prepared also ends as WRITE_FAILED.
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
