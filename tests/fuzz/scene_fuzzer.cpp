// Runs the scene-file loader on any bytes, sealed again (OxFuzzSceneFile).
#include <cstddef>
#include <cstdint>

#include "oxfuzzscenefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OxFuzzSceneFile::load(data, size);
    return 0;
}
