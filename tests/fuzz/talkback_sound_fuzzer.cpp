// Reads any bytes as a sound through libsndfile's virtual input and analyses
// what it reads: the analysis must end on every sound, with its times inside
// the sound and every track's keys in increasing time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "oxfuzzcheck.h"
#include "tbanalysis.h"
#include "tberror.h"
#include "tbletterrules.h"
#include "tbmapping.h"
#include "tbphonemes.h"
#include "tbsound.h"

using namespace talkback;

namespace {

// Long enough for blinks and pauses, short enough for many inputs a second.
const double longestSound = 20;

void checkTracks(const std::vector<TbTrack>& tracks, double duration)
{
    for (const TbTrack& track : tracks)
        for (size_t k = 0; k < track.keys().size(); ++k) {
            fuzzCheck(track.keys()[k].time >= 0 && track.keys()[k].time <= duration);
            fuzzCheck(k == 0 || track.keys()[k].time > track.keys()[k - 1].time);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TbLetterRules rules = TbLetterRules::defaults();
    static const TbMapping mapping = [] {
        std::string text = "[PhonemeToSpeechTargetMapping]\nNumSpeechTargets=2\n";
        for (int p = 0; p < TALKBACK_NUM_PHONEMES; ++p)
            text += std::string(TbPhonemes::name(p)) + "=0.5, 1\n";
        return TbMapping::parse(text);
    }();
    try {
        const TbSound sound = TbSound::readMemory(data, size, longestSound);
        // Odd sizes are analysed with a transcript, even ones without.
        const TbAnalysis analysis = TbAnalysis::run(sound, size % 2 ? "she sells the sea shells" : "", mapping, rules, 30, 1);
        for (const auto* list : {&analysis.phonemes, &analysis.words})
            for (const TbAnalysis::Timed& t : *list)
                fuzzCheck(t.start >= 0 && t.start <= t.end && t.end <= sound.duration());
        checkTracks(analysis.speech, sound.duration());
        checkTracks(analysis.gestures, sound.duration());
    } catch (const TbError&) {
    }
    return 0;
}
