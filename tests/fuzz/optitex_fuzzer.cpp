// Reads any bytes as a cloth parameter set (first byte even) or a drape cache
// file (odd). A set the reader takes writes back as the same bytes; a cache it
// takes holds whole frames of finite positions inside its own range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ccachefile.h"
#include "csimparams.h"
#include "oxfuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    if (data[0] % 2 == 0) {
        CSimParams params;
        if (!params.Deserialize(bytes, int(length)))
            return 0;
        char* written = nullptr;
        int writtenLength = 0;
        params.Serialize(written, writtenLength);
        fuzzCheck(size_t(writtenLength) == length && std::memcmp(written, bytes, length) == 0);
        delete[] written;
        return 0;
    }
    CCacheFile::Contents contents;
    if (!CCacheFile::Parse(bytes, length, contents))
        return 0;
    fuzzCheck(contents.frames.First() <= contents.frames.Last());
    for (const auto& frame : contents.frames.Frames()) {
        fuzzCheck(frame.second.size() == size_t(contents.vertexCount) * 3);
        for (float value : frame.second)
            fuzzCheck(std::isfinite(value));
    }
    return 0;
}
