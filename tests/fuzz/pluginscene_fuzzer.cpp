// Runs the scene-file loader with the classes of the plug-in the harness links
// on any bytes, sealed again (OxFuzzSceneFile), so that mutations reach what
// the plug-in's classes store in scene files.
#include <cstddef>
#include <cstdint>

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfuzzscenefile.h"
#include "oxplugin.h"

extern "C" OxPlugin* getPluginDefinition();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        const OxPlugin* plugin = getPluginDefinition();
        for (int i = 0; i < plugin->getNumClassFactories(); ++i)
            oxApp->registerClassFactory(plugin->getClassFactory(i));
        return true;
    }();
    Q_UNUSED(registered);
    OxFuzzSceneFile::load(data, size);
    return 0;
}
