// Runs the COLLADA importer on any bytes, into a scene that is emptied for
// every input: the document load and every import pass, as File > Import does.
#include <cstddef>
#include <cstdint>

#include "oxcolladaimporter.h"
#include "oxfileiosettings.h"
#include "oxfuzzapp.h"
#include "oxfuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, "dae");
    if (path.isEmpty())
        return 0;
    OxCOLLADAImporter().read(path, OxFileIOSettings());
    OxFuzzApp::reset();
    return 0;
}
