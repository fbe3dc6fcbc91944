/*
 * Keeps an archive's extensions in one list, the fixed ones first and the added ones behind them.
 * The partial export calls are defaults that fail until a subclass overrides them.
 */
#include "fcparchive.h"

#include "fuerror.h"

#include <utility>

FU_IMPLEMENT_OBJECT_TYPE(FCPArchive, FUPlugin)

FCPArchive::FCPArchive(std::vector<std::string> fixedExtensions)
    : m_fixedExtensions(fixedExtensions.size()), m_extensions(std::move(fixedExtensions))
{
}

// Compares case exactly, whereas the plug-in manager's FindArchive ignores case.
bool FCPArchive::IsExtensionSupported(const char* extension) const
{
    for (const std::string& listed : m_extensions)
        if (extension != nullptr && listed == extension)
            return true;
    return false;
}

const char* FCPArchive::GetSupportedExtensionAt(int index) const
{
    return index >= 0 && size_t(index) < m_extensions.size() ? m_extensions[size_t(index)].c_str() : "";
}

bool FCPArchive::AddExtension(const char* extension)
{
    // Duplicates are kept, and null is stored as an empty string.
    m_extensions.emplace_back(extension != nullptr ? extension : "");
    return true;
}

bool FCPArchive::RemoveExtension(const char* extension)
{
    // Starts behind the fixed entries: with two fixed and one added, only index 2 is examined. One
    // match goes per call, so an extension added twice needs two removals.
    for (size_t i = m_fixedExtensions; i < m_extensions.size(); ++i) {
        if (extension != nullptr && m_extensions[i] == extension) {
            m_extensions.erase(m_extensions.begin() + long(i));
            return true;
        }
    }
    return false;
}

bool FCPArchive::StartExport(const char*)
{
    FUFail(return false);
}

bool FCPArchive::ExportObject(FCDEntity*)
{
    FUFail(return false);
}

bool FCPArchive::ExportReference(FCDEntityReference*)
{
    FUFail(return false);
}

bool FCPArchive::EndExport(std::vector<uint8_t>&)
{
    FUFail(return false);
}

bool FCPArchive::EndExport(const char*)
{
    FUFail(return false);
}
