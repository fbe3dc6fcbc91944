/*
 * Saves a garment's cached frames to one file and reads them back. Write filters the frames and
 * puts a header before them; Read loads the whole file into memory and leaves the decisions to
 * Parse. Parse fills a local Contents and hands it over only after the last check.
 */
#include "ccachefile.h"

#include "cbytereader.h"
#include "cbytewriter.h"

#include <QSaveFile>
#include <QString>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

const char kCacheMagic[] = "NVCC";
const size_t kMaxNameLength = 4096;

} // namespace

bool CCacheFile::Write(const std::string& path, const std::string& modelName, const CFrameCache& cache, int first, int count,
                       int vertexCount)
{
    // The header comes first in the file but needs the number and range of frames kept, so the
    // frames go to a buffer of their own.
    CByteWriter frames;
    uint32_t frameCount = 0;
    int firstWritten = 0, lastWritten = 0;
    for (const auto& [frame, positions] : cache.Frames()) {
        // Frames of another vertex count are left out, which gives every record the same size;
        // Parse relies on that.
        if (frame < first || frame >= count || positions.size() != size_t(vertexCount) * 3)
            continue;
        if (frameCount == 0)
            firstWritten = frame;
        lastWritten = frame;
        ++frameCount;
        frames.i32(frame);
        for (float value : positions)
            frames.f32(value);
    }
    CByteWriter out;
    out.bytes(kCacheMagic, 4);
    out.u32(kVersion);
    out.text(modelName);
    out.i32(firstWritten);
    out.i32(lastWritten);
    out.u32(uint32_t(vertexCount));
    out.u32(frameCount);
    out.bytes(frames.data().data(), frames.data().size());

    // Whole or not at all: the old file stays until every byte is on disk.
    // Qt's commit does not see a write error that comes with the last flush
    // (a full disk) and would put the short file in place: flush first.
    QSaveFile file(QString::fromStdString(path));
    const qint64 size = qint64(out.data().size());
    if (file.open(QIODevice::WriteOnly) && file.write(out.data().data(), size) == size && file.flush() && file.commit())
        return true;
    file.cancelWriting();
    return false;
}

bool CCacheFile::Parse(const char* data, size_t size, Contents& out)
{
    CByteReader in(data, size);
    if (!in.magic(kCacheMagic) || in.u32() != kVersion)
        return false;
    Contents read;
    read.modelName = in.text(kMaxNameLength);
    const int first = in.i32();
    const int last = in.i32();
    const uint32_t vertexCount = in.u32();
    const uint32_t frameCount = in.u32();
    if (!in.ok() || vertexCount > (1u << 26) || first > last)
        return false;
    // Computed in 64 bits, where the product cannot overflow. For 100 vertices a frame takes 4 +
    // 1200 = 1204 bytes, so 10 frames need exactly 12040 bytes left; a longer or shorter rest is
    // refused.
    const uint64_t frameBytes = 4 + uint64_t(vertexCount) * 12;
    if (uint64_t(frameCount) * frameBytes != in.remaining())
        return false;
    read.vertexCount = int(vertexCount);
    int previous = 0;
    for (uint32_t k = 0; k < frameCount; ++k) {
        const int frame = in.i32();
        // Frame numbers must rise strictly within the header's range, so a duplicate is refused
        // too.
        if (frame < first || frame > last || (k > 0 && frame <= previous))
            return false;
        previous = frame;
        std::vector<float> positions(size_t(vertexCount) * 3);
        for (float& value : positions)
            if (!std::isfinite(value = in.f32()))
                return false;
        read.frames.Store(frame, positions, true);
    }
    // The header's range must be exact, not just wide enough.
    if (!in.ok() || (frameCount > 0 && (read.frames.First() != first || read.frames.Last() != last)))
        return false;
    out = std::move(read);
    return true;
}

bool CCacheFile::Read(const std::string& path, Contents& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Parse(bytes.data(), bytes.size(), out);
}
