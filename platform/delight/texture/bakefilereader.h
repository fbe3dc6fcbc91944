#pragma once

#include "bakesample.h"

#include <string>
#include <vector>

// Reads the samples of a ".bake" file.
class BakeFileReader {
public:
    // False with error "<path>: reason" for a missing, foreign, truncated or corrupt file.
    static bool read(const std::string& path, std::vector<BakeSample>& samples, std::string& error);
};
