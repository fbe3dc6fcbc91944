// Runs the Poser importer on any bytes, into a scene that is emptied for
// every input. The last byte picks the file kind and whether the text is
// handed over gzip-compressed, so both inputs of the importer are explored.
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <zlib.h>

#include "oxfileiosettings.h"
#include "oxfuzzapp.h"
#include "oxfuzzinput.h"
#include "oxpz3importer.h"

namespace {

void compressInto(const QString& path, const uint8_t* data, size_t size)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return;
    if (size > 0)
        gzwrite(file, data, unsigned(size));
    gzclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Figure, prop, scene and pose files, each plain and compressed.
    static const char* const kinds[][2] = {{"cr2", "crz"}, {"pp2", "ppz"}, {"pz3", "pzz"}, {"pz2", "p2z"}};
    const unsigned flags = size > 0 ? data[size - 1] ^ '\n' : 0;
    const bool compress = flags & 1;
    const char* extension = kinds[(flags >> 1) & 3][compress ? 1 : 0];
    const QString path = OxFuzzInput::write(data, size, extension);
    if (path.isEmpty())
        return 0;
    if (compress)
        compressInto(path, data, size);
    OxPZ3Importer().read(path, OxFileIOSettings());
    OxFuzzApp::reset();
    return 0;
}
