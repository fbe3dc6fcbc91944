#pragma once

#include <string>
#include <vector>

#include "tbframe.h"
#include "tbsegment.h"

namespace talkback {

// Places a transcript's phonemes on the frames by dynamic programming: words in order, each
// phoneme at least the shortest phoneme long and scored by its class against the frames'
// classes, with an optional silence before, between and after the words.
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
};

} // namespace talkback
