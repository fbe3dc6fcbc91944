// Runs the OBJ and the MTL reader on any bytes, plain or gzip. The last byte
// also picks the read options, so that each statement is skipped now and then
// and large enough input is read in parallel.
#include <cstddef>
#include <cstdint>

#include "oxfuzzinput.h"
#include "oxmtlreader.h"
#include "oxobjreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, "obj");
    if (path.isEmpty())
        return 0;
    // A file ending in a line end reads everything.
    const unsigned flags = size > 0 ? data[size - 1] ^ '\n' : 0;
    OxObjReadOptions options;
    options.includeGroups = !(flags & 1);
    options.includeUVs = !(flags & 2);
    options.includeSurfaces = !(flags & 4);
    options.includeMaterialLibrary = !(flags & 8);
    // Now and then in chunks on several threads, which must read as one pass does.
    if (flags & 16) {
        options.threads = 3;
        options.minChunkBytes = 64;
    }
    OxObjGeometry geometry;
    OxObjReader(options).readObjFile(path, geometry);
    OxMtlLibrary library;
    OxMtlReader().readMaterialLibrary(path, library);
    return 0;
}
