// Runs the test readers of our FBX files (binary and text) on any bytes,
// and checks that a binary file they read writes back to the same tree.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "fbxbinarywriter.h"
#include "fbxreaderror.h"
#include "fbxtreecompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    try {
        const FbxRecord document = FbxBinaryReader::read(bytes);
        const QByteArray again = FbxBinaryWriter::write(document, 7400);
        if (!again.isEmpty() && !FbxTreeCompare::difference(FbxBinaryReader::read(again), document).isEmpty())
            __builtin_trap(); // what was read writes back to the same tree
    } catch (const FbxReadError&) {
    }
    try {
        FbxAsciiReader::read(bytes);
    } catch (const FbxReadError&) {
    }
    return 0;
}
