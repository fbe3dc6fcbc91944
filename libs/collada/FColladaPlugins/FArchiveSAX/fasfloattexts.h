#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The texts of the floats written last, so that a value a document repeats
// (meshes share few distinct coordinates, weights and normal components) is
// formatted once. The text is the one FUStringConversion::ToChars writes.
class FASFloatTexts {
public:
    FASFloatTexts();
    ~FASFloatTexts();
    FASFloatTexts(const FASFloatTexts&) = delete;
    FASFloatTexts& operator=(const FASFloatTexts&) = delete;

    // Writes the value's text at `at`, which has room for
    // FUStringConversion::TEXT_CAPACITY characters; gives the text's end.
    char* Write(char* at, float value);

private:
    static constexpr size_t HELD_TEXT = 27;
    struct Entry {
        uint32_t bits;
        uint8_t length; // 0 for an entry that holds no text yet
        char text[HELD_TEXT];
    };
    static constexpr size_t ENTRY_BITS = 10;

    std::unique_ptr<Entry[]> m_entries;
};
