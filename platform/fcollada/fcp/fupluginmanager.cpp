/*
 * Keeps a process-wide list of built-in libraries, and for each manager the plug-ins it owns.
 * Registration only records a library; its plug-ins are created when a manager runs
 * LoadBuiltInLibraries, so later registrations do not reach that manager.
 */
#include "fupluginmanager.h"

#include "fuerror.h"

namespace {

std::vector<FUPluginManager::BuiltInLibrary>& builtInLibraries()
{
    static std::vector<FUPluginManager::BuiltInLibrary> libraries;
    return libraries;
}

} // namespace

void FUPluginManager::RegisterBuiltInLibrary(const BuiltInLibrary& library)
{
    // Libraries count as the same only when all three function pointers match.
    for (const BuiltInLibrary& known : builtInLibraries()) {
        if (known.getPluginCount == library.getPluginCount && known.getPluginType == library.getPluginType &&
            known.createPlugin == library.createPlugin)
            return;
    }
    builtInLibraries().push_back(library);
}

size_t FUPluginManager::GetBuiltInLibraryCount()
{
    return builtInLibraries().size();
}

bool FUPluginManager::AddPlugin(FUPlugin* plugin)
{
    FUAssert(plugin != nullptr, return false);
    m_plugins.add(plugin);
    return true;
}

void FUPluginManager::LoadBuiltInLibraries()
{
    for (const BuiltInLibrary& library : builtInLibraries()) {
        const uint32_t count = library.getPluginCount();
        for (uint32_t i = 0; i < count; ++i) {
            const FUObjectType* type = library.getPluginType(i);
            FUPlugin* plugin = library.createPlugin(i);
            if (plugin == nullptr)
                continue;
            // The plug-in must fit the type announced for its index; a misfit is released, since
            // nothing owns it yet.
            FUAssert(type != nullptr && plugin->GetObjectType().Includes(*type), plugin->Release(); continue);
            // Virtual, so a derived manager can file or refuse it; a refusal leaves nothing to
            // free here.
            AddPlugin(plugin);
        }
    }
}
