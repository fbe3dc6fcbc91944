// Writes the Veltra bridge's record (object info, geometry and material
// chunks) of a generated figure of 10 bones, each a grid of quads in a
// material of its own: about 1,000,000 triangles once the quads are split.
// Prints the milliseconds per record and the ratio to a memcpy of the same
// bytes, measured in the same run. The figure is welded once, when the
// record is made; the time is of the writing alone.

#include "benchtiming.h"
#include "cnoderecord.h"
#include "oxbenchapp.h"
#include "oxbenchgrid.h"
#include "oxskeleton.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kBones = 10;
constexpr int kColumns = 250;
constexpr int kRows = 201; // (kColumns - 1) x kRows quads a bone: 1,000,980 triangles in all

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const CNodeRecord record(makeBenchGridFigure(kBones, kColumns, kRows), 0, 0, true);
    const size_t size = size_t(record.size());
    if (size == 0) {
        std::fprintf(stderr, "veltra chunks: the figure gave no record\n");
        return 1;
    }
    std::vector<uchar> view(size);
    std::vector<uchar> copy(size);
    std::printf("veltra chunks: %d bones, %d triangles, %d materials, %.1f MB\n", kBones, 2 * kBones * kRows * (kColumns - 1),
                kBones, double(size) / (1024.0 * 1024.0));
    const double plain = benchtiming::bestOf([&] { std::memcpy(copy.data(), view.data(), size); });
    qint64 written = 0;
    const double write = benchtiming::bestOf([&] { written = record.write(view.data(), qint64(size)); });
    if (written != qint64(size)) {
        std::fprintf(stderr, "veltra chunks: the record was not written whole\n");
        return 1;
    }
    std::printf("memcpy of the record: %.2f ms\n", plain);
    std::printf("write: %.1f ms per record, %.1fx the memcpy\n", write, write / plain);
    return 0;
}
