// Writes ten minutes of speech-like sound at 44.1 kHz (voiced syllables with
// a moving pitch and formants, noise bursts, pauses), analyses it with the
// speech engine and reads it with libsndfile alone, and prints the analysis
// time, its real-time factor and its ratio to the read.

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "talkback.h"

namespace {

const int rate = 44100;
const double seconds = 600;
const int speechChannels = 20;

// Appends segments of random kind and length until the sound is long enough. The seed is fixed, so
// each run with the same standard library analyses the same samples.
std::vector<float> speechLike()
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0, 1);
    std::normal_distribution<double> noise(0, 1);
    std::vector<float> samples;
    samples.reserve(size_t(rate * seconds));
    double phase = 0;
    while (samples.size() < size_t(rate * seconds)) {
        const double r = unit(random);
        // Between 0.05 and 0.30 s, which is 2205 to 13230 samples.
        const size_t length = size_t(rate * (0.05 + 0.25 * unit(random)));
        if (r < 0.15) { // a pause
            samples.insert(samples.end(), length, 0.0f);
            continue;
        }
        // One draw picks the kind: below 0.15 a pause, from there to 0.75 a voiced syllable, above
        // that noise, or about 15, 60 and 25 percent of the segments.
        const bool voiced = r < 0.75;
        const double pitch = 100 + 60 * unit(random);
        const double formant = 300 + 2000 * unit(random);
        for (size_t i = 0; i < length; ++i) {
            // Half a sine wave: each sounding segment starts at zero, peaks in its middle and
            // fades out, so that segments meet without a jump.
            const double envelope = std::sin(M_PI * double(i) / double(length));
            double value = 0;
            if (voiced) {
                // The phase is carried from sample to sample and over segments, never recomputed
                // from i, so a new pitch goes on from where the last one stopped.
                phase += 2 * M_PI * pitch / rate;
                // Twelve harmonics, the loudest being those near the formant; the weight halves
                // 200 Hz away. With a pitch of 120 and a formant of 600, harmonic 5 has weight 1
                // and harmonic 4 has 1 / (1 + 120 / 200) = 0.625.
                for (int h = 1; h <= 12; ++h)
                    value += std::sin(h * phase) / (1 + std::fabs(h * pitch - formant) / 200);
                value *= 0.15;
            } else {
                value = 0.1 * noise(random);
            }
            samples.push_back(float(envelope * value));
        }
    }
    // The last segment usually runs past the end; the cut leaves exactly 26,460,000 samples.
    samples.resize(size_t(rate * seconds));
    return samples;
}

// False when the file cannot be opened or takes fewer samples than given. sf_write_float counts
// single values, which equal frames here because the sound has one channel.
bool writeSound(const std::string& path, const std::vector<float>& samples)
{
    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const bool written = sf_write_float(file, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
    sf_close(file);
    return written;
}

// Returns the length of sound read in seconds, not the time it took, and 0 when the file cannot be
// opened. The caller times it from outside, allocation of the buffer included.
double readAlone(const std::string& path)
{
    // libsndfile wants the format field zero when it opens an ordinary file for reading.
    SF_INFO info = {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return 0;
    std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return double(read) / info.samplerate;
}

template <typename Work> double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_talkback_analysis";
    std::filesystem::create_directories(folder);
    const std::string sound = (folder / "speech.wav").string();
    const std::string mapping = (folder / "mapping.ini").string();
    if (!writeSound(sound, speechLike())) {
        std::fprintf(stderr, "cannot write %s\n", sound.c_str());
        return 1;
    }
    {
        // The names must fill the whole array: the loop below writes every entry, and one left out
        // would be a null pointer.
        const char* names[TALKBACK_NUM_PHONEMES] = {"Iy", "Ih", "Eh", "Ey", "Ae", "Aa", "Aw", "Ay",  "Ah",       "Ao",  "Oy",
                                                    "Ow", "Uh", "Uw", "Er", "Ax", "S",  "Sh", "Z",   "Zh",       "F",   "Th",
                                                    "V",  "Dh", "M",  "N",  "Ng", "L",  "R",  "W",   "Y",        "Hh",  "B",
                                                    "D",  "Jh", "G",  "P",  "T",  "K",  "Ch", "Sil", "ShortSil", "Flap"};
        // The stream lives in this block so that the mapping is flushed and closed before the
        // analysis is given its path.
        std::ofstream out(mapping);
        out << "[PhonemeToSpeechTargetMapping]\nNumSpeechTargets=" << speechChannels << "\n";
        for (const char* name : names) {
            out << name << "=";
            // Each phoneme gets the same row of targets, rising from 0 to 0.95 in steps of 0.05.
            for (int i = 0; i < speechChannels; ++i)
                out << (i ? ", " : "") << 0.05 * i;
            out << "\n";
        }
    }
    if (TalkBackStartupLibrary(folder.string().c_str()) != TALKBACK_NOERR)
        return 1;
    // The first field is the size of the structure itself. The last points into `mapping`, which
    // must stay unchanged until the analysis returns.
    const TALKBACK_ANALYSIS_SETTINGS settings = {int32_t(sizeof(TALKBACK_ANALYSIS_SETTINGS)), 30, 0, 1, mapping.c_str()};
    int code = TALKBACK_NOERR;
    // The release of the result is timed along with the analysis; the code is kept outside to be
    // checked after the clean-up.
    const double analysis = secondsOf([&] {
        TALKBACK_ANALYSIS* handle = nullptr;
        code = TalkBackGetAnalysis(&handle, sound.c_str(), "", &settings);
        TalkBackReleaseAnalysis(&handle);
    });
    double heard = 0;
    const double read = secondsOf([&] { heard = readAlone(sound); });
    TalkBackShutdownLibrary();
    // The folder goes before the results are checked, so a failed analysis leaves no files behind
    // either.
    std::filesystem::remove_all(folder);
    // The whole file gives 26,460,000 / 44100 = 600 s exactly, so a read that is even one sample
    // short counts as a failure.
    if (code != TALKBACK_NOERR || heard < seconds) {
        char text[TALKBACK_ERROR_TEXT_SIZE];
        TalkBackGetErrorText(code, text);
        std::fprintf(stderr, "analysis failed: %s\n", text);
        return 1;
    }
    // The real-time factor is sound length over analysis time: 6 s of work would print as 100x.
    std::printf("talkback analysis of %.0f s of 44.1 kHz speech-like sound: %.2f s, %.0fx real time\n", seconds, analysis,
                seconds / analysis);
    std::printf("reading the file with libsndfile alone: %.3f s; analysis / read: %.1f\n", read, analysis / read);
    return 0;
}
