/*
 * Gives each frame a sound class and, unless it is silent, a shape, in passes that edit the frames
 * in place. Frames start as silence or sonorant; later passes turn some sonorants into obstruents,
 * fill short silences and shape the sonorants left. The aligner scores with the same noisiness,
 * but as a soft value, where the noise pass cuts it at 0.5.
 */
#include "tbclassifier.h"

#include <algorithm>
#include <cmath>

#include "talkback.h"

namespace talkback {

namespace {

int framesOf(double seconds)
{
    return int(std::lround(seconds / TALKBACK_FRAME_STEP_SECONDS));
}

} // namespace

double TbClassifier::noisiness(const TbFrame& frame)
{
    if (frame.shape == TbShape::Burst)
        return 1;
    auto rising = [](double value, double middle, double width) { return 1 / (1 + std::exp((middle - value) / width)); };
    // Either sign is enough. Each curve gives 0.5 at its threshold and about 0.73 one width above
    // it.
    return std::max(rising(frame.crossings, TALKBACK_NOISE_CROSSINGS, 300), rising(frame.high, TALKBACK_NOISE_HIGH_SHARE, 0.05));
}

void TbClassifier::classify(std::vector<TbFrame>& frames)
{
    // The order matters: bursts are found by the silent frame before them, which merging could
    // fill, and shaping comes last so that it also covers merged frames.
    markSilence(frames);
    markNoise(frames);
    markBursts(frames);
    markVoiceBars(frames);
    mergeShortSilences(frames);
    shapeSonorants(frames);
}

void TbClassifier::markSilence(std::vector<TbFrame>& frames)
{
    // Level is absolute, while db is relative to the loudest frame: without this test even faint
    // background noise would have frames at 0 dB and pass for speech.
    const bool speech =
        std::any_of(frames.begin(), frames.end(), [](const TbFrame& f) { return f.level >= TALKBACK_SPEECH_FLOOR_DB; });
    for (TbFrame& f : frames)
        f.soundClass = speech && f.db >= TALKBACK_SILENCE_DB ? TbClass::Sonorant : TbClass::Silence;
}

void TbClassifier::markNoise(std::vector<TbFrame>& frames)
{
    for (TbFrame& f : frames)
        if (f.soundClass == TbClass::Sonorant && noisiness(f) > 0.5) {
            f.soundClass = TbClass::Obstruent;
            f.shape = TbShape::Fricative;
        }
}

void TbClassifier::markBursts(std::vector<TbFrame>& frames)
{
    // The first frame has none before it to rise from.
    for (size_t i = 1; i < frames.size(); ++i) {
        TbFrame& f = frames[i];
        const TbFrame& before = frames[i - 1];
        if (f.soundClass == TbClass::Sonorant && before.soundClass == TbClass::Silence &&
            f.db - before.db > TALKBACK_BURST_RISE_DB && f.low < TALKBACK_BURST_LOW_SHARE) {
            f.soundClass = TbClass::Obstruent;
            f.shape = TbShape::Burst;
        }
    }
}

void TbClassifier::markVoiceBars(std::vector<TbFrame>& frames)
{
    // Taken before the sonorants are shaped, or such a frame could end up as a nasal or rounded
    // one.
    for (TbFrame& f : frames)
        if (f.soundClass == TbClass::Sonorant && f.low > TALKBACK_VOICE_BAR_LOW_SHARE && f.db < TALKBACK_VOICE_BAR_DB) {
            f.soundClass = TbClass::Obstruent;
            f.shape = TbShape::Burst;
        }
}

// A silence shorter than the shortest pause is a closure within speech: it joins the sound before it (after it at the start).
void TbClassifier::mergeShortSilences(std::vector<TbFrame>& frames)
{
    const size_t shortest = size_t(framesOf(TALKBACK_MIN_SILENCE_SECONDS));
    size_t i = 0;
    while (i < frames.size()) {
        size_t end = i;
        while (end < frames.size() && frames[end].soundClass == TbClass::Silence)
            ++end;
        // A short sound that is silent throughout has no neighbour to copy and stays silent.
        if (end > i && end - i < shortest && (i > 0 || end < frames.size())) {
            const TbFrame& neighbour = i > 0 ? frames[i - 1] : frames[end];
            for (size_t j = i; j < end; ++j) {
                frames[j].soundClass = neighbour.soundClass;
                frames[j].shape = neighbour.shape;
            }
        }
        // On a frame that is not silent end equals i, so i + 1 keeps the loop moving.
        i = std::max(end, i + 1);
    }
}

void TbClassifier::shapeSonorants(std::vector<TbFrame>& frames)
{
    for (TbFrame& f : frames) {
        if (f.soundClass != TbClass::Sonorant)
            continue;
        if (f.mid > TALKBACK_FRONT_MID_SHARE && f.low < TALKBACK_BACK_LOW_SHARE)
            f.shape = TbShape::Front;
        else if (f.low > TALKBACK_BACK_LOW_SHARE)
            f.shape = f.db < TALKBACK_NASAL_DB ? TbShape::Nasal : TbShape::Rounded;
        else
            f.shape = TbShape::Open;
    }
}

} // namespace talkback
