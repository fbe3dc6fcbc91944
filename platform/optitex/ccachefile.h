#pragma once

#include "cframecache.h"
#include "optitex_export.h"

#include <string>

// The drape cache file (".ccd"), little-endian:
//   "NVCC", uint32 version (1), uint32 name length, the model name's bytes,
//   int32 first frame, int32 last frame, uint32 vertex count V,
//   uint32 frame count N, then N times: int32 frame number, 3 × V float32.
// Frames are written in ascending order, and a file is replaced whole or not
// at all. The reader checks every count against the file's size before it
// allocates anything and refuses positions that are not finite.
class OPTITEX_EXPORT CCacheFile {
public:
    static constexpr unsigned kVersion = 1;

    struct Contents {
        std::string modelName;
        int vertexCount = 0;
        CFrameCache frames;
    };

    // Writes the frames f of cache with first <= f < count; false, the old
    // file kept, when the file could not be written whole.
    static bool Write(const std::string& path, const std::string& modelName, const CFrameCache& cache, int first, int count,
                      int vertexCount);
    // False, out unchanged, when the bytes are no cache file of this version.
    static bool Parse(const char* data, size_t size, Contents& out);
    static bool Read(const std::string& path, Contents& out);
};
