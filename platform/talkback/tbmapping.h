#pragma once

#include <string>
#include <vector>

namespace talkback {

// The phoneme to speech-channel mapping: for each of the 43 phonemes, one weight per speech channel.
struct TbMapping {
    int numTargets = 0;
    std::vector<std::vector<double>> weights; // [phoneme][channel]

    // Throws TbError (CONFIG_PARSE_ERROR) naming the line at fault.
    static TbMapping parse(const std::string& text);
    static TbMapping readFile(const std::string& path);
};

} // namespace talkback
