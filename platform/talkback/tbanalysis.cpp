/*
 * Turns a sound and its transcript into timed phonemes, timed words and key tracks. run measures
 * and classifies the frames, then aligns the transcript's words to them or, when no word is left,
 * segments the frames alone. Both ways end in one list of segments, which gives the phoneme times
 * and the speech tracks, while the gestures come from the frames directly. Segments and word spans
 * count in frames, with the last one exclusive, and become seconds only on the way out.
 */
#include "tbanalysis.h"

#include <algorithm>
#include <cctype>

#include "talkback.h"
#include "tbclassifier.h"
#include "tberror.h"
#include "tbgestures.h"
#include "tbletterrules.h"
#include "tbmapping.h"
#include "tbnumbers.h"
#include "tbphonemes.h"
#include "tbsegmenter.h"
#include "tbsound.h"

namespace talkback {

namespace {

// Bytes with the top bit set count as letters, so a UTF-8 letter is not split. "don't" is one
// word, "well-known" two.
bool inWord(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || (c & 0x80);
}

double frameStart(int frame, double duration)
{
    // The frames are rounded up to cover the whole sound, so the last one may end past it: with 10
    // ms steps, 1.005 s takes 101 frames, and the end at 1.01 s is cut to 1.005.
    return std::min(duration, frame * TALKBACK_FRAME_STEP_SECONDS);
}

// More phonemes a second than the fastest speech holds: the transcript is not all in the sound.
constexpr double kMostPhonemesASecond = 20.0;

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += (all.empty() ? "" : ", ") + t;
    return all;
}

void noteWarnings(TbAnalysis& analysis, const TbSound& sound, const std::vector<TbAligner::Word>& words,
                  const std::vector<std::string>& unsounded)
{
    if (sound.cutOff)
        analysis.warnings.push_back("the sound file is cut off: it holds less sound than its header says");
    if (!unsounded.empty())
        analysis.warnings.push_back("words that could not be sounded out were left out: " + joined(unsounded));
    size_t phonemes = 0;
    for (const TbAligner::Word& w : words)
        phonemes += w.phonemes.size();
    // A 2 s sound warns from 41 phonemes on. The analysis still goes on; the aligner throws by
    // itself when phonemes outnumber frames.
    if (phonemes > kMostPhonemesASecond * sound.duration())
        analysis.warnings.push_back("the transcript is longer than the sound can hold: " + std::to_string(words.size()) +
                                    " words in " + std::to_string(int(sound.duration() * 1000)) + " ms");
}

} // namespace

std::vector<TbAligner::Word> TbAnalysis::transcriptWords(const std::string& written, const TbLetterRules& rules,
                                                         std::vector<std::string>* unsounded)
{
    // The splitting below works on the spelled-out text, so the words returned may differ from
    // those written.
    const std::string transcript = TbNumbers::spellOut(written);
    std::vector<TbAligner::Word> words;
    size_t at = 0;
    while (at < transcript.size()) {
        if (!inWord(transcript[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < transcript.size() && inWord(transcript[end]))
            ++end;
        TbAligner::Word word{transcript.substr(at, end - at), {}};
        word.phonemes = rules.phonemes(word.text);
        // A word the rules give no sound for cannot be placed in the sound.
        if (!word.phonemes.empty())
            words.push_back(word);
        else if (unsounded)
            unsounded->push_back(word.text);
        at = end;
    }
    return words;
}

double TbAnalysis::loudness(const TbSegment& segment, const std::vector<TbFrame>& frames)
{
    // Starting at the floor gives an empty segment, or one that stays below it, a loudness of 0.
    double loudest = TALKBACK_SILENCE_DB;
    for (int f = segment.first; f < segment.last; ++f)
        loudest = std::max(loudest, frames[size_t(f)].db);
    // Frame loudness is relative to the loudest frame, which is at 0 dB. If the floor were -40, a
    // segment peaking at -10 would give 30 / 40 = 0.75.
    return std::clamp((loudest - TALKBACK_SILENCE_DB) / -TALKBACK_SILENCE_DB, 0.0, 1.0);
}

std::vector<TbTrack> TbAnalysis::speechTracks(const std::vector<TbSegment>& segments, const std::vector<TbFrame>& frames,
                                              const TbMapping& mapping, int fps, double duration)
{
    std::vector<TbTrack> tracks(size_t(mapping.numTargets), TbTrack(fps, duration));
    for (const TbSegment& s : segments) {
        // Dividing by 2.0 keeps the half frame: a segment from 3 to 6 has its key at 4.5 steps.
        const double middle = std::min(duration, (s.first + s.last) / 2.0 * TALKBACK_FRAME_STEP_SECONDS);
        const bool pause = TbPhonemes::isSilence(s.phoneme);
        const double level = pause ? 0 : loudness(s, frames);
        for (int i = 0; i < mapping.numTargets; ++i)
            tracks[size_t(i)].add(middle, pause ? 0 : mapping.weights[size_t(s.phoneme)][size_t(i)] * level);
    }
    // Finishing waits until the keys of all segments are in.
    for (TbTrack& track : tracks)
        track.finish();
    return tracks;
}

TbAnalysis TbAnalysis::run(const TbSound& sound, const std::string& transcript, const TbMapping& mapping,
                           const TbLetterRules& rules, int fps, uint32_t seed)
{
    std::vector<TbFrame> frames = TbFrame::measure(sound);
    // Must come before the check for speech, the alignment and the segmenting, which work on the
    // classes and shapes set here.
    TbClassifier::classify(frames);
    const double duration = sound.duration();
    TbAnalysis analysis;
    std::vector<std::string> unsounded;
    const std::vector<TbAligner::Word> words = transcriptWords(transcript, rules, &unsounded);
    noteWarnings(analysis, sound, words, unsounded);
    std::vector<TbSegment> segments;
    if (words.empty()) {
        segments = TbSegmenter::segments(frames);
    } else {
        // Words spread over a sound with no speech would key a mouth that never moved.
        if (std::none_of(frames.begin(), frames.end(), [](const TbFrame& f) { return f.soundClass != TbClass::Silence; }))
            throw TbError(TALKBACK_NO_SPEECH_ERR, "the sound holds no speech");
        TbAligner::Result aligned = TbAligner::align(frames, words);
        // Runs before the segments are copied, so that the names it gives reach both the phoneme
        // list and the speech tracks.
        TbSegmenter::namePauses(aligned.segments);
        segments = aligned.segments;
        for (const TbWordSpan& w : aligned.words)
            analysis.words.push_back({0, w.text, frameStart(w.first, duration), frameStart(w.last, duration)});
    }
    for (const TbSegment& s : segments)
        analysis.phonemes.push_back({s.phoneme, {}, frameStart(s.first, duration), frameStart(s.last, duration)});
    analysis.speech = speechTracks(segments, frames, mapping, fps, duration);
    analysis.gestures = TbGestures::tracks(frames, fps, duration, seed);
    return analysis;
}

} // namespace talkback
