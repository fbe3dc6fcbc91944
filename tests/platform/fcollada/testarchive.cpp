#include "testarchive.h"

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

TestArchive::TestArchive()
{
    ++liveCount;
}

TestArchive::~TestArchive()
{
    --liveCount;
}

bool TestArchive::IsExtensionSupported(const char* extension) const
{
    for (const std::string& known : m_extensions)
        if (known == extension)
            return true;
    return false;
}

const char* TestArchive::GetSupportedExtensionAt(int index) const
{
    return index >= 0 && size_t(index) < m_extensions.size() ? m_extensions[size_t(index)].c_str() : "";
}

bool TestArchive::AddExtension(const char* extension)
{
    m_extensions.emplace_back(extension);
    return true;
}

bool TestArchive::RemoveExtension(const char* extension)
{
    for (size_t i = 2; i < m_extensions.size(); ++i) {
        if (m_extensions[i] == extension) {
            m_extensions.erase(m_extensions.begin() + long(i));
            return true;
        }
    }
    return false;
}

bool TestArchive::ImportFile(const char* fileUri, FCDocument* document)
{
    document->SetFileUrl(std::string(fileUri));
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
