#pragma once

#include "bakesample.h"

#include <memory>
#include <string>

// Writes a ".bake" file sample by sample; the file appears only when close() succeeds.
class BakeFileWriter {
public:
    BakeFileWriter();
    ~BakeFileWriter();

    bool open(const std::string& path);
    void add(const BakeSample& sample);
    // Commits the file; false (see error()) when anything failed since open().
    bool close();
    const std::string& error() const { return m_error; }

private:
    struct Private;
    std::unique_ptr<Private> d;
    std::string m_error;
};
