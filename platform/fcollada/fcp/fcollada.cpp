/*
 * Counts nested initialisations and holds the plug-in manager and the open documents while that
 * count is above zero. Loads and saves are forwarded to the manager, so an Initialize must come
 * before them and a matching Release after the last use of any document.
 */
#include "fcollada.h"

#include <memory>

#include "fcdocument.h"
#include "fcolladapluginmanager.h"
#include "fuobjectcontainer.h"

namespace {

// Both pointers are set and cleared together as the count leaves and regains zero.
struct KitState {
    size_t count = 0;
    std::unique_ptr<FColladaPluginManager> manager;
    std::unique_ptr<FUObjectContainer<FCDocument>> documents;
};

KitState& kit()
{
    // Built on first use, so a call made during static initialisation finds it ready.
    static KitState state;
    return state;
}

} // namespace

size_t FCollada::Initialize()
{
    KitState& state = kit();
    // Two Initialize calls return 1 and 2, build once, and need two Release calls.
    if (state.count++ == 0) {
        state.documents = std::make_unique<FUObjectContainer<FCDocument>>();
        state.manager = std::make_unique<FColladaPluginManager>();
    }
    return state.count;
}

size_t FCollada::Release()
{
    KitState& state = kit();
    // A surplus Release stops here, as the unsigned count would otherwise wrap round.
    if (state.count == 0)
        return 0;
    if (--state.count == 0) {
        // Documents first: their extras may hold objects of the plug-ins.
        state.documents.reset();
        state.manager.reset();
    }
    return state.count;
}

size_t FCollada::GetInitializationCount()
{
    return kit().count;
}

FColladaPluginManager* FCollada::GetPluginManager()
{
    return kit().manager.get();
}

FCDocument* FCollada::NewTopDocument()
{
    if (kit().count == 0)
        return nullptr;
    return kit().documents->add(new FCDocument());
}

size_t FCollada::GetTopDocumentCount()
{
    // The container is null before the first Initialize and after the last Release.
    return kit().documents ? kit().documents->size() : 0;
}

bool FCollada::LoadDocumentFromFile(FCDocument* document, const std::string& path)
{
    FColladaPluginManager* manager = GetPluginManager();
    return manager != nullptr && manager->LoadDocumentFromFile(document, path);
}

bool FCollada::LoadDocumentFromMemory(FCDocument* document, const std::string& path, const void* contents, size_t length)
{
    FColladaPluginManager* manager = GetPluginManager();
    return manager != nullptr && manager->LoadDocumentFromMemory(document, path, contents, length);
}

bool FCollada::SaveDocument(FCDocument* document, const std::string& path)
{
    FColladaPluginManager* manager = GetPluginManager();
    return manager != nullptr && manager->SaveDocumentToFile(document, path);
}
