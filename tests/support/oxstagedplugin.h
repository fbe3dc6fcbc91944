#pragma once

#include <QString>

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
// The renderer of the staged renderer plug-in (loaded once, its renderers made
// once), which compiles and answers shader queries; null when it did not load.
OxRenderer* stagedDelightRenderer();

} // namespace oxtest
