#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fustringconversion.h"

// Number texts a document writes over and over, written without working
// them out each time: the floats written last (meshes share few distinct
// coordinates, weights and normal components) and small integers (indices).
// The texts are the ones FUStringConversion::ToChars writes.
class FASNumberTexts {
public:
    FASNumberTexts();
    ~FASNumberTexts();
    FASNumberTexts(const FASNumberTexts&) = delete;
    FASNumberTexts& operator=(const FASNumberTexts&) = delete;

    // Each writes the value's text at `at`, which has room for
    // FUStringConversion::TEXT_CAPACITY characters, and gives the text's end.
    char* Write(char* at, float value);
    // Inline: an index list has millions of them.
    char* Write(char* at, uint32_t value)
    {
        if (value >= SMALL_COUNT)
            return FUStringConversion::ToChars(at, value);
        std::memcpy(at, m_smallDigits + 4 * value, 4);
        return at + (value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4);
    }
    char* Write(char* at, int32_t value)
    {
        return value >= 0 ? Write(at, uint32_t(value)) : FUStringConversion::ToChars(at, value);
    }

    // Numbers below this have their digits in one table, four bytes each.
    static constexpr uint32_t SMALL_COUNT = 10000;

private:
    static constexpr size_t HELD_TEXT = 27;
    struct Entry {
        uint32_t bits;
        uint8_t length; // 0 for an entry that holds no text yet
        char text[HELD_TEXT];
    };
    static constexpr size_t ENTRY_BITS = 10;

    std::unique_ptr<Entry[]> m_entries;
    const char* m_smallDigits;
};
