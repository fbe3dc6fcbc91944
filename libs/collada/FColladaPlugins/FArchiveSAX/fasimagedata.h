#pragma once

#include <cstdint>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

// Reads an image's embedded bytes as they arrive: pairs of hexadecimal
// digits of either case. Blanks and line breaks between digits are skipped;
// any other character ends the bytes with a warning on its line, and the
// bytes read before it are kept. A last lone digit is dropped.
class OXACOLLADA_EXPORT FASImageData : public FASDocObject {
public:
    // The bytes replace those of an earlier data element; hasText tells
    // whether the element held any text at all.
    FASImageData(FASImportDocument& importDocument, std::vector<uint8_t>& bytes, bool& hasText)
        : FASDocObject(importDocument), m_bytes(bytes), m_hasText(hasText)
    {
        m_bytes.clear();
        m_hasText = false;
    }

    bool CharacterData(const char* text, int length) override;

private:
    std::vector<uint8_t>& m_bytes;
    bool& m_hasText;
    int m_highDigit = -1;
    bool m_ended = false;
};
