#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fcollada_export.h"
#include "fuobjectcontainer.h"
#include "fuplugin.h"

// Keeps the plug-ins of the kit. Plug-ins come from built-in libraries: three
// functions, as a plug-in file would export them, registered once per
// process and loaded by every manager made afterwards.
class FCOLLADA_EXPORT FUPluginManager {
public:
    struct BuiltInLibrary {
        uint32_t (*getPluginCount)();
        const FUObjectType* (*getPluginType)(uint32_t index);
        FUPlugin* (*createPlugin)(uint32_t index);
    };
    // Registers a library for the managers made from now on; a library
    // registered twice is kept once.
    static void RegisterBuiltInLibrary(const BuiltInLibrary& library);
    static size_t GetBuiltInLibraryCount();

    FUPluginManager() = default;
    FUPluginManager(const FUPluginManager&) = delete;
    FUPluginManager& operator=(const FUPluginManager&) = delete;
    virtual ~FUPluginManager() = default;

    // Takes ownership of the plug-in (which may be released at once when the
    // manager has no use for it); returns whether it was kept.
    virtual bool AddPlugin(FUPlugin* plugin);
    size_t GetPluginCount() const { return m_plugins.size(); }
    FUPlugin* GetPlugin(size_t index) const { return m_plugins.at(index); }

protected:
    // Creates and adds the plug-ins of every registered built-in library.
    void LoadBuiltInLibraries();

private:
    FUObjectContainer<FUPlugin> m_plugins;
};
