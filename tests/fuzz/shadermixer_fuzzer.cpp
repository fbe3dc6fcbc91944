// Runs the scene-file loader with the brick library's classes on any bytes,
// sealed again (OxFuzzSceneFile), so that mutations reach the bricks'
// parameters, links and the sections of their own that scene files store.
#include <cstddef>
#include <cstdint>

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxfuzzapp.h"
#include "oxfuzzscenefile.h"
#include "oxplugin.h"
#include "oxscene.h"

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
    const QString path = OxFuzzSceneFile::write(data, size);
    if (path.isEmpty())
        return 0;
    OxFuzzApp::reset();
    oxScene->loadScene(path);
    return 0;
}
