// Runs the scene-file loader on any bytes, sealed again (OxFuzzSceneFile).
#include <cstddef>
#include <cstdint>

#include "oxfuzzapp.h"
#include "oxfuzzscenefile.h"
#include "oxscene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzSceneFile::write(data, size);
    if (path.isEmpty())
        return 0;
    oxScene->loadScene(path);
    OxFuzzApp::reset();
    return 0;
}
