/*
 * Caches formatted floats in a table of 1024 slots, where each value has a single possible slot. A
 * hit copies the stored text; a miss formats the value and overwrites the slot.
 */
#include "fasfloattexts.h"

#include <cstring>

#include "fustringconversion.h"

FASFloatTexts::FASFloatTexts() : m_entries(new Entry[size_t(1) << ENTRY_BITS]()) {}

FASFloatTexts::~FASFloatTexts() = default;

char* FASFloatTexts::Write(char* at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    // The multiplication spreads the bits, and the top 10 of them pick slot 0 to 1023.
    Entry& entry = m_entries[(bits * 2654435761u) >> (32 - ENTRY_BITS)];
    // The length test matters for 0.0f, whose bits equal those of a zeroed slot.
    if (entry.length != 0 && entry.bits == bits) {
        // The whole slot in one fixed-size copy: the room holds it.
        static_assert(HELD_TEXT <= FUStringConversion::TEXT_CAPACITY, "a held text fits the caller's room");
        std::memcpy(at, entry.text, sizeof(entry.text));
        return at + entry.length;
    }
    char* end = FUStringConversion::ToChars(at, value);
    const size_t length = size_t(end - at);
    if (length <= sizeof(entry.text)) {
        entry.bits = bits;
        entry.length = uint8_t(length);
        std::memcpy(entry.text, at, length);
    }
    return end;
}
