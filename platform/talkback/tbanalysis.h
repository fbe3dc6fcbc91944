#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tbaligner.h"
#include "tbframe.h"
#include "tbsegment.h"
#include "tbtrack.h"

namespace talkback {

class TbLetterRules;
struct TbMapping;
struct TbSound;

// The result of analysing one sound: its phonemes, the transcript's words and the key tracks.
struct TbAnalysis {
    struct Timed {
        int phoneme = 0;
        std::string text;
        double start = 0;
        double end = 0;
    };
    std::vector<Timed> phonemes;
    std::vector<Timed> words;
    std::vector<TbTrack> speech;
    std::vector<TbTrack> gestures;
    // What the analysis went past, for the caller to tell.
    std::vector<std::string> warnings;

    // The gestures take the seed; nothing else does.
    static TbAnalysis run(const TbSound& sound, const std::string& transcript, const TbMapping& mapping,
                          const TbLetterRules& rules, int fps, uint32_t seed);

    // The transcript's words with their phonemes; words the rules give no sound for are left out and named in
    // `unsounded`.
    static std::vector<TbAligner::Word> transcriptWords(const std::string& transcript, const TbLetterRules& rules,
                                                        std::vector<std::string>* unsounded = nullptr);
    // One track per speech channel: a key at each phoneme's middle weighted by its loudness, 0 in pauses.
    static std::vector<TbTrack> speechTracks(const std::vector<TbSegment>& segments, const std::vector<TbFrame>& frames,
                                             const TbMapping& mapping, int fps, double duration);
    // 0 at the silence floor, 1 at the loudest frame.
    static double loudness(const TbSegment& segment, const std::vector<TbFrame>& frames);
};

} // namespace talkback
