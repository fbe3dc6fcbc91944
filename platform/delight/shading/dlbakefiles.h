#pragma once

#include "bakesample.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The samples shaders bake during a render, by file; written when the render ends, so that
// a later texture conversion can read them.
class DlBakeFiles {
public:
    // Safe from every render thread.
    void add(const std::string& file, const BakeSample& sample);
    // Writes every file; one that cannot be written is reported by name.
    void write();

private:
    std::mutex m_lock;
    std::map<std::string, std::vector<BakeSample>> m_files;
};
