#pragma once

#include <cstdint>

// Layout of a ".bake" file: the 4 bytes "NBAK", a little-endian uint32 version and a
// uint32 count of floats per sample (5), then the samples as little-endian float32
// u, v, r, g, b; the sample count follows from the file size.
namespace BakeFileFormat {
constexpr char magic[4] = {'N', 'B', 'A', 'K'};
constexpr uint32_t version = 1;
constexpr uint32_t floatsPerSample = 5;
constexpr int headerSize = 12;
} // namespace BakeFileFormat
