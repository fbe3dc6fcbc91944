/*
 * Loads a recording from a path or from memory through libsndfile and averages its channels into
 * one. The two entry points differ only in how they open the sound; both hand the handle to one
 * function that validates the format, reads in blocks, enforces the length limit and looks for
 * signs of a truncated file. Failures throw, and the handle closes itself on every way out.
 */
#include "tbsound.h"

#include <sndfile.h>

#include <cstring>
#include <memory>

#include "talkback.h"
#include "tberror.h"

namespace talkback {

namespace {

// A read position over bytes that it does not own. The bytes and this object must both stay alive
// while libsndfile uses them.
struct MemoryFile {
    const unsigned char* bytes;
    sf_count_t size;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user)
{
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->size;
    const sf_count_t target = base + offset;
    // Seeking exactly to the end is allowed. A target outside the data returns -1 and leaves the
    // position unchanged.
    if (target < 0 || target > f->size)
        return -1;
    f->position = target;
    return f->position;
}

sf_count_t memoryRead(void* to, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    // Clipped to the bytes that are left, so a read at the end returns 0.
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, f->size - f->position));
    if (n > 0)
        std::memcpy(to, f->bytes + f->position, size_t(n));
    f->position += n;
    return n;
}

// Fills the write slot of the callback table; the sound is opened only for reading.
sf_count_t memoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}
sf_count_t memoryTell(void* user)
{
    return static_cast<MemoryFile*>(user)->position;
}

// unique_ptr does not call its deleter for a null handle, so a failed open needs no special care.
struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundHandle = std::unique_ptr<SNDFILE, Closer>;

TbSound mixDown(SoundHandle file, const SF_INFO& info, const std::string& name, double maxSeconds)
{
    if (!file)
        throw TbError(TALKBACK_COULD_NOT_LOAD_SOUND_ERR, name + " is not a sound file that can be read");
    // This comes before the buffer is sized and the sums are divided by the channel count.
    if (info.channels <= 0 || info.samplerate < TALKBACK_MIN_SAMPLE_RATE || info.samplerate > TALKBACK_MAX_SAMPLE_RATE)
        throw TbError(TALKBACK_COULD_NOT_LOAD_SOUND_ERR, name + " has no channels or a sample rate speech does not fit");
    TbSound sound;
    sound.rate = info.samplerate;
    // Read in blocks until the data ends: the header's frame count may lie.
    const sf_count_t block = 1024;
    std::vector<float> interleaved(size_t(block) * size_t(info.channels));
    for (;;) {
        // Counts frames, one sample per channel each, so the buffer holds block times channels
        // floats.
        const sf_count_t got = sf_readf_float(file.get(), interleaved.data(), block);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i) {
            // Averaging keeps the mix within the range of its channels: 0.5 and -0.1 give 0.2.
            double sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += interleaved[size_t(i) * size_t(info.channels) + size_t(c)];
            sound.samples.push_back(float(sum / info.channels));
        }
        // Checked after each block, so an overlong sound is dropped at most one block past the
        // limit instead of being read to its end.
        if (double(sound.samples.size()) > maxSeconds * info.samplerate)
            throw TbError(TALKBACK_COULD_NOT_LOAD_SOUND_ERR, name + " is longer than the engine reads");
    }
    if (sound.samples.empty())
        throw TbError(TALKBACK_COULD_NOT_LOAD_SOUND_ERR, name + " holds no samples");
    // libsndfile notes a data chunk shorter than the header's length in its log.
    char log[4096] = {};
    // The log has to be fetched while the file is still open. The test below depends on the
    // wording libsndfile uses there.
    sf_command(file.get(), SFC_GET_LOG_INFO, log, sizeof log);
    sound.cutOff = std::strstr(log, "(should be") != nullptr;
    return sound;
}

} // namespace

TbSound TbSound::readFile(const std::string& path, double maxSeconds)
{
    SF_INFO info = {};
    SoundHandle file(sf_open(path.c_str(), SFM_READ, &info));
    return mixDown(std::move(file), info, path, maxSeconds);
}

// The caller's bytes are needed only during this call, since the samples are copied out. The
// handle refers to the local memory object, so it must not outlive this function.
TbSound TbSound::readMemory(const void* bytes, size_t size, double maxSeconds)
{
    MemoryFile memory{static_cast<const unsigned char*>(bytes), sf_count_t(size)};
    SF_VIRTUAL_IO io = {memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info = {};
    SoundHandle file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    return mixDown(std::move(file), info, "the sound", maxSeconds);
}

} // namespace talkback
