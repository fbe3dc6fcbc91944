#pragma once

#include <string>
#include <vector>

#include "tbframe.h"
#include "tbsegment.h"

namespace talkback {

// Places a transcript's phonemes on the frames by dynamic programming: words in order, each
// phoneme at least the shortest phoneme long and scored by its class against the frames'
// classes, with an optional silence before, between and after the words. A long sound is
// aligned again stretch by stretch between the long pauses a first pass finds.
class TbAligner {
public:
    struct Word {
        std::string text;
        std::vector<int> phonemes; // not empty
    };
    struct Result {
        std::vector<TbSegment> segments;
        std::vector<TbWordSpan> words;
    };

    // Throws TbError (ANALYSIS_FAILED) when the words cannot fit into the frames.
    static Result align(const std::vector<TbFrame>& frames, const std::vector<Word>& words);
    // How well a frame suits a phoneme: 0 at best, negative otherwise.
    static float score(int phoneme, const TbFrame& frame);

private:
    // Where a sound is cut for aligning its stretches alone: frames before `frame` take the words before `word`.
    struct Anchor {
        int frame;
        size_t word;
    };
    // One stretch at one even pace.
    static Result alignStretch(const std::vector<TbFrame>& frames, const std::vector<Word>& words, int minFrames);
    // The middles of the long pauses between words of an alignment, and last the end of the sound.
    static std::vector<Anchor> anchors(const Result& aligned, const std::vector<TbFrame>& frames);
    // Adds a stretch aligned from frame offset on.
    static void append(Result& result, const Result& stretch, int offset);
};

} // namespace talkback
