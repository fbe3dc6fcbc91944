/*
 * Stores engine parameter sets in scene files as compressed byte arrays and reads them back.
 * Reading reverses the writing steps, after checking the stated size against that of a default
 * set.
 */
#include "optclothsections.h"

#include "csimparams.h"
#include "oxinfile.h"
#include "oxoutfile.h"

#include <QtEndian>
#include <memory>

namespace {

// The size of a serialised parameter set of this engine version.
int serialisedParamsSize()
{
    // Measured once, on the first call, from a default set; the result is the upper limit for
    // every later read.
    static const int s_size = [] {
        char* buffer = nullptr;
        int length = 0;
        CSimParams().Serialize(buffer, length);
        delete[] buffer;
        return length;
    }();
    return s_size;
}

} // namespace

void writeCompressedSection(OxOutFile& file, short id, const char* data, int length)
{
    file.writeByteArraySection(id, qCompress(reinterpret_cast<const uchar*>(data), length, -1));
}

void writeEngineObjectSection(OxOutFile& file, const CSimParams& params)
{
    char* buffer = nullptr;
    int length = 0;
    params.Serialize(buffer, length);
    // The engine hands back an array the caller must free with delete[]; this owner keeps it alive
    // until the section is written.
    const std::unique_ptr<char[]> owned(buffer);
    writeCompressedSection(file, OptEngineObjectSection, buffer, length);
}

bool readEngineObjectSection(OxInFile& file, CSimParams& params)
{
    const QByteArray packed = file.readByteArray();
    // qUncompress allocates the length the payload's first four bytes state.
    if (packed.size() < 4 || qFromBigEndian<quint32>(packed.constData()) > quint32(serialisedParamsSize()))
        return false;
    // qUncompress returns an empty array for damaged data, so the engine is not called on it.
    const QByteArray bytes = qUncompress(packed);
    return !bytes.isEmpty() && params.Deserialize(bytes.constData(), bytes.size());
}
