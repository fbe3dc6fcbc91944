/*
 * Turns classified frames into a list of phoneme segments that covers the sound without gaps.
 * Frames are first grouped into runs of one phoneme, then short runs are absorbed by their
 * neighbours, and finally the silences are named by their length.
 */
#include "tbsegmenter.h"

#include <cmath>

#include "talkback.h"
#include "tbphonemes.h"

namespace talkback {

int TbSegmenter::phonemeFor(TbClass soundClass, TbShape shape)
{
    // Silence is decided by class alone, whatever the shape says.
    if (soundClass == TbClass::Silence)
        return TALKBACK_PHONEME_SIL;
    switch (shape) {
    case TbShape::Front:
        return TbPhonemes::indexOf("Iy");
    case TbShape::Rounded:
        return TbPhonemes::indexOf("Uw");
    case TbShape::Nasal:
        return TbPhonemes::indexOf("M");
    case TbShape::Fricative:
        return TbPhonemes::indexOf("S");
    case TbShape::Burst:
        return TbPhonemes::indexOf("T");
    default:
        return soundClass == TbClass::Obstruent ? TbPhonemes::indexOf("S") : TbPhonemes::indexOf("Aa");
    }
}

std::vector<TbSegment> TbSegmenter::segments(const std::vector<TbFrame>& frames)
{
    std::vector<TbSegment> runs;
    for (size_t i = 0; i < frames.size(); ++i) {
        const int phoneme = phonemeFor(frames[i].soundClass, frames[i].shape);
        if (!runs.empty() && runs.back().phoneme == phoneme)
            runs.back().last = int(i) + 1;
        else
            runs.push_back({phoneme, int(i), int(i) + 1});
    }
    // Anything shorter than a phoneme is a wobble of the sound around it, not a phoneme: it joins the segment before
    // it (the one after it at the start), so that no mouth shape flickers for less than the shortest phoneme.
    const int shortest = int(std::lround(TALKBACK_MIN_PHONEME_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    std::vector<TbSegment> result;
    // First frame of a short opening run waiting to join the next one, or -1 when there is none.
    int carriedFirst = -1;
    for (size_t i = 0; i < runs.size(); ++i) {
        TbSegment run = runs[i];
        if (carriedFirst >= 0)
            run.first = carriedFirst;
        carriedFirst = -1;
        // The length includes carried frames. If the shortest were 3, opening runs of 2 and 2
        // frames would become one segment of 4 with the second run's phoneme.
        const bool tooShort = run.last - run.first < shortest;
        // Equal neighbours are joined as well: once a brief S inside an Aa has been absorbed, the
        // Aa after it continues the same segment.
        if (!result.empty() && (result.back().phoneme == run.phoneme || tooShort))
            result.back().last = run.last;
        else if (tooShort && i + 1 < runs.size())
            carriedFirst = run.first;
        else
            result.push_back(run);
    }
    // Naming waits until the merging is done, because only then are the pause lengths final.
    namePauses(result);
    return result;
}

void TbSegmenter::namePauses(std::vector<TbSegment>& segments)
{
    // A pause of exactly this many frames already counts as Sil.
    const int shortPause = int(std::lround(TALKBACK_SHORT_SILENCE_SECONDS / TALKBACK_FRAME_STEP_SECONDS));
    for (TbSegment& s : segments)
        if (TbPhonemes::isSilence(s.phoneme))
            s.phoneme = s.last - s.first < shortPause ? TALKBACK_PHONEME_SHORTSIL : TALKBACK_PHONEME_SIL;
}

} // namespace talkback
