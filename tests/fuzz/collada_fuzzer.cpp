// Runs the COLLADA archive's import on any bytes, as a document load from
// memory does: every handler, the target linking and the post-processing.
#include <cstddef>
#include <cstdint>

#include "farchivesax.h"
#include "fcdocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FCDocument document;
    FArchiveSAX archive;
    archive.ImportFileFromMemory("fuzz.dae", &document, data, size);
    return 0;
}
