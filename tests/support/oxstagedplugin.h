#pragma once

#include "oxguid.h"

#include <QString>
#include <vector>

class OxPlugin;
class OxRenderer;

namespace oxtest {

// Loads the staged plug-in module `fileName` once through the core's loader,
// from a folder of its own, so that the test program links none of its code.
// The plug-in, or null when the module did not load; `path` gets the path of
// the copy that was loaded.
OxPlugin* loadStagedPlugin(const QString& fileName, QString* path);
// Checks the module at `path` answers its entry points: the SDK version it was
// built for and, at every call, `plugin`.
void expectEntryPoints(const QString& path, OxPlugin* plugin);

// A class factory a staged module registers; a null GUID is not checked.
struct ExpectedFactory {
    const char* className;
    OxGUID guid;
};
// What a staged module presents: its plug-in's name, version and the start of
// its description, and its class factories in registration order.
struct ExpectedModule {
    QString fileName;
    QString name;
    unsigned long version;
    QString descriptionStart;
    std::vector<ExpectedFactory> factories;
};
// The staged module `fileName`, loaded once per process however many tests
// ask; `path` gets the path of the copy that was loaded.
OxPlugin* stagedPlugin(const QString& fileName, QString* path = nullptr);
// Loads the module once and checks its entry points, its plug-in's name,
// version and description, and that every factory is registered in
// order, with its GUID, and found by its class name.
void expectStagedModule(const ExpectedModule& expected);
// The renderer of the staged renderer plug-in (loaded once, its renderers made
// once), which compiles and answers shader queries; null when it did not load.
OxRenderer* stagedDelightRenderer();

} // namespace oxtest
