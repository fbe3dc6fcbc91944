// Reads any bytes as the speech engine's phoneme mapping: the reader must end
// on every input, and what it accepts holds a row of N weights for each of the
// 43 phonemes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "oxfuzzcheck.h"
#include "talkback.h"
#include "tberror.h"
#include "tbmapping.h"

using namespace talkback;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const TbMapping mapping = TbMapping::parse(std::string(reinterpret_cast<const char*>(data), size));
        fuzzCheck(mapping.weights.size() == TALKBACK_NUM_PHONEMES);
        for (const auto& row : mapping.weights)
            fuzzCheck(int(row.size()) == mapping.numTargets);
    } catch (const TbError&) {
    }
    return 0;
}
