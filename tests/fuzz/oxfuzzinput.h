#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// Hands fuzz data to readers that take a file: one temporary file per
// process, rewritten for every input and removed at exit.
class OxFuzzInput {
public:
    // Inputs above this size are skipped: size alone finds nothing new.
    static constexpr size_t MaxSize = 1024 * 1024;

    // The path of a file holding `data`; empty when the data is too large or
    // cannot be written.
    static QString write(const uint8_t* data, size_t size, const char* suffix);
};
