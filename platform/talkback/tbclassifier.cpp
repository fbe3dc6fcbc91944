#include "tbclassifier.h"

#include <algorithm>
#include <cmath>

#include "talkback.h"

namespace talkback {

namespace {

// A burst: a sudden rise after a closure, with its energy spread upwards.
const double burstRiseDb = 15;
const double burstLowShare = 0.6;
// A voice bar: faint voicing with nothing above the lowest band, what a voiced closure or fricative leaves.
const double voiceBarLowShare = 0.93;
const double voiceBarDb = -17;
// Sonorant shapes from the band shares.
const double frontMidShare = 0.30;
const double backLowShare = 0.85;
const double nasalDb = -12;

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
    return std::max(rising(frame.crossings, noiseCrossings, 300), rising(frame.high, noiseHighShare, 0.05));
}

void TbClassifier::classify(std::vector<TbFrame>& frames)
{
    markSilence(frames);
    markNoise(frames);
    markBursts(frames);
    markVoiceBars(frames);
    mergeShortSilences(frames);
    shapeSonorants(frames);
}

void TbClassifier::markSilence(std::vector<TbFrame>& frames)
{
    for (TbFrame& f : frames)
        f.soundClass = f.db < TALKBACK_SILENCE_DB ? TbClass::Silence : TbClass::Sonorant;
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
    for (size_t i = 1; i < frames.size(); ++i) {
        TbFrame& f = frames[i];
        const TbFrame& before = frames[i - 1];
        if (f.soundClass == TbClass::Sonorant && before.soundClass == TbClass::Silence && f.db - before.db > burstRiseDb &&
            f.low < burstLowShare) {
            f.soundClass = TbClass::Obstruent;
            f.shape = TbShape::Burst;
        }
    }
}

void TbClassifier::markVoiceBars(std::vector<TbFrame>& frames)
{
    for (TbFrame& f : frames)
        if (f.soundClass == TbClass::Sonorant && f.low > voiceBarLowShare && f.db < voiceBarDb) {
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
        if (end > i && end - i < shortest && (i > 0 || end < frames.size())) {
            const TbFrame& neighbour = i > 0 ? frames[i - 1] : frames[end];
            for (size_t j = i; j < end; ++j) {
                frames[j].soundClass = neighbour.soundClass;
                frames[j].shape = neighbour.shape;
            }
        }
        i = std::max(end, i + 1);
    }
}

void TbClassifier::shapeSonorants(std::vector<TbFrame>& frames)
{
    for (TbFrame& f : frames) {
        if (f.soundClass != TbClass::Sonorant)
            continue;
        if (f.mid > frontMidShare && f.low < backLowShare)
            f.shape = TbShape::Front;
        else if (f.low > backLowShare)
            f.shape = f.db < nasalDb ? TbShape::Nasal : TbShape::Rounded;
        else
            f.shape = TbShape::Open;
    }
}

} // namespace talkback
