#pragma once

#include <vector>

#include "tbframe.h"

namespace talkback {

// Sorts measured frames into silence, sonorants (by shape) and obstruents.
class TbClassifier {
public:
    // How noise-like a frame is, 0 to 1, changing smoothly around the thresholds; bursts are noise.
    static double noisiness(const TbFrame& frame);

    static void classify(std::vector<TbFrame>& frames);

    static void markSilence(std::vector<TbFrame>& frames);
    static void markNoise(std::vector<TbFrame>& frames);
    static void markBursts(std::vector<TbFrame>& frames);
    static void markVoiceBars(std::vector<TbFrame>& frames);
    static void mergeShortSilences(std::vector<TbFrame>& frames);
    static void shapeSonorants(std::vector<TbFrame>& frames);
};

} // namespace talkback
