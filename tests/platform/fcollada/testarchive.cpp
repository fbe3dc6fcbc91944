/*
 * Makes TestArchive available to the plug-in manager through three functions that give the number
 * of plug-ins, their type and a new instance. Import and export both store the URL in the document
 * and then hand it to the current hook, whose result becomes theirs. Constructor and destructor
 * keep liveCount in step.
 */
#include "testarchive.h"

#include <string>

#include "fcdocument.h"
#include "fupluginmanager.h"

std::function<bool(FCDocument*)> TestArchive::importHook;
std::function<bool(FCDocument*)> TestArchive::exportHook;
int TestArchive::liveCount = 0;

namespace {

uint32_t testArchiveCount()
{
    return 1;
}

const FUObjectType* testArchiveType(uint32_t)
{
    return &FCPArchive::GetClassType();
}

FUPlugin* createTestArchive(uint32_t)
{
    return new TestArchive();
}

} // namespace

void TestArchive::Register()
{
    FUPluginManager::RegisterBuiltInLibrary({testArchiveCount, testArchiveType, createTestArchive});
}

TestArchive::TestArchive() : FCPArchive({"dae", "tst"})
{
    ++liveCount;
}

TestArchive::~TestArchive()
{
    --liveCount;
}

bool TestArchive::ImportFile(const char* fileUri, FCDocument* document)
{
    document->SetFileUrl(std::string(fileUri));
    // Calling an empty std::function throws, so an unset hook counts as success.
    return importHook ? importHook(document) : true;
}

bool TestArchive::ImportFileFromMemory(const char* fileUri, FCDocument* document, const void*, size_t)
{
    return ImportFile(fileUri, document);
}

bool TestArchive::ExportFile(const char* fileUri, FCDocument* document)
{
    document->SetFileUrl(std::string(fileUri));
    return exportHook ? exportHook(document) : true;
}
