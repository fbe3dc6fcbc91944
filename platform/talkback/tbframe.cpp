#include "tbframe.h"

#include <algorithm>
#include <cmath>

#include "talkback.h"
#include "tbfourier.h"
#include "tbsound.h"

namespace talkback {

namespace {

// Mean square energies below these are no sound at all (about -100 and -200 dB of full scale).
const double inaudible = 1e-10;
const double quiet = 1e-20;

// Band shares, loudness and the expected zero crossings (Rice's formula) of the sound below the top frequency,
// so that every sample rate from 8 kHz up measures alike.
double measureBands(TbFrame& frame, const std::vector<double>& power, double binHz)
{
    double total = 0, low = 0, mid = 0, high = 0, moment = 0;
    // Below 60 Hz lies hum and offset, not speech.
    for (size_t bin = size_t(60 / binHz) + 1; bin < power.size() && bin * binHz <= TALKBACK_TOP_HZ; ++bin) {
        const double hz = bin * binHz;
        total += power[bin];
        moment += hz * hz * power[bin];
        if (hz < TALKBACK_LOW_BAND_HZ)
            low += power[bin];
        else if (hz < TALKBACK_MID_BAND_HZ)
            mid += power[bin];
        else if (hz > TALKBACK_HIGH_BAND_HZ)
            high += power[bin];
    }
    if (total > 0) {
        frame.low = low / total;
        frame.mid = mid / total;
        frame.high = high / total;
        frame.crossings = 2 * std::sqrt(moment / total);
    }
    return total;
}

} // namespace

double TbFrame::time(int index)
{
    return (index + 0.5) * TALKBACK_FRAME_STEP_SECONDS;
}

std::vector<TbFrame> TbFrame::measure(const TbSound& sound)
{
    // Frames lie on a grid of seconds, not of a whole number of samples: 10 ms is 220.5 samples at 22.05 kHz.
    const double step = sound.rate * TALKBACK_FRAME_STEP_SECONDS;
    const int window = std::max(1, int(std::lround(sound.rate * TALKBACK_FRAME_WINDOW_SECONDS)));
    const int total = int(sound.samples.size());
    const int count = std::max(1, int(std::ceil(total / step - 1e-9)));
    TbFourier spectrum(window);
    const double binHz = double(sound.rate) / spectrum.size();
    std::vector<TbFrame> frames(static_cast<size_t>(count));
    std::vector<double> energies(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) {
        // Each window is centred on its step.
        const int start = std::clamp(int(std::lround((f + 0.5) * step)) - window / 2, 0, std::max(0, total - window));
        const int length = std::min(window, total - start);
        const std::vector<double>& power = spectrum.power(sound.samples.data() + start, length);
        energies[size_t(f)] = measureBands(frames[size_t(f)], power, binHz) / (double(spectrum.size()) * window);
    }
    // A sound of nothing but digital silence is silent throughout, not loud at its loudest frame.
    const double loudest = std::max(inaudible, *std::max_element(energies.begin(), energies.end()));
    for (int f = 0; f < count; ++f) {
        frames[size_t(f)].db = 10 * std::log10(std::max(quiet, energies[size_t(f)]) / loudest);
        frames[size_t(f)].level = 10 * std::log10(std::max(quiet, energies[size_t(f)]));
    }
    return frames;
}

} // namespace talkback
