#pragma once

#include <vector>

#include "tbframe.h"
#include "tbsegment.h"

namespace talkback {

// Phonemes of a sound without transcript: each run of frames of one class and shape becomes a phoneme of its kind.
class TbSegmenter {
public:
    static std::vector<TbSegment> segments(const std::vector<TbFrame>& frames);
    // The phoneme that stands for a class and shape.
    static int phonemeFor(TbClass soundClass, TbShape shape);
    // Pauses shorter than a short silence become ShortSil, longer ones Sil.
    static void namePauses(std::vector<TbSegment>& segments);
};

} // namespace talkback
