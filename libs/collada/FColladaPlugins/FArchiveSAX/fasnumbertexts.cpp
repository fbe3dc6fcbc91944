/*
 * Saves number formatting by keeping finished texts. Floats go through a table in which each bit
 * pattern has one possible slot and a new text replaces the old one; small integers use a digit
 * table shared by all objects.
 */
#include "fasnumbertexts.h"

#include <array>
#include <cstring>

#include "fustringconversion.h"

namespace {

constexpr uint32_t SMALL_COUNT = FASNumberTexts::SMALL_COUNT;

// The digits of every number below SMALL_COUNT, four bytes each, unused ones zero.
const std::array<char, 4 * SMALL_COUNT>& SmallDigits()
{
    // Built once, on first use. The number 42 has its digits at bytes 168 and 169, with zeros at
    // 170 and 171.
    static const std::array<char, 4 * SMALL_COUNT> digits = [] {
        std::array<char, 4 * SMALL_COUNT> table{};
        for (uint32_t value = 0; value < SMALL_COUNT; ++value)
            FUStringConversion::ToChars(&table[4 * value], value);
        return table;
    }();
    return digits;
}

} // namespace

FASNumberTexts::FASNumberTexts() : m_entries(new Entry[size_t(1) << ENTRY_BITS]()), m_smallDigits(SmallDigits().data()) {}

FASNumberTexts::~FASNumberTexts() = default;

char* FASNumberTexts::Write(char* at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    // The top ten bits of the product choose one of 1024 slots.
    Entry& entry = m_entries[(bits * 2654435761u) >> (32 - ENTRY_BITS)];
    // An empty slot has zero bits, just like 0.0f, so the length must be tested too. Comparing
    // bits keeps 0 and -0 apart.
    if (entry.length != 0 && entry.bits == bits) {
        // The whole slot in one fixed-size copy: the room holds it.
        static_assert(HELD_TEXT <= FUStringConversion::TEXT_CAPACITY, "a held text fits the caller's room");
        std::memcpy(at, entry.text, sizeof(entry.text));
        return at + entry.length;
    }
    char* end = FUStringConversion::ToChars(at, value);
    const size_t length = size_t(end - at);
    // A longer text is still written for the caller, but the slot keeps what it had.
    if (length <= sizeof(entry.text)) {
        entry.bits = bits;
        entry.length = uint8_t(length);
        std::memcpy(entry.text, at, length);
    }
    return end;
}
