/*
 * Decodes hexadecimal text into bytes, keeping its state in members because one element's text may
 * arrive in several calls.
 */
#include "fasimagedata.h"

#include "fascodes.h"
#include "fuerror.h"
#include "fustringconversion.h"

bool FASImageData::CharacterData(const char* text, int length)
{
    m_hasText = m_hasText || length > 0;
    uint32_t lineBreaks = 0;
    for (int i = 0; i < length && !m_ended; ++i) {
        const char c = text[i];
        if (FUStringConversion::IsBlank(c)) {
            lineBreaks += c == '\n' ? 1 : 0;
            continue;
        }
        const int digit = FUStringConversion::HexDigitValue(c);
        if (digit < 0) {
            FUError::Error(FUError::WARNING_LEVEL, FASCode::UNEXPECTED_DATA_TYPE, GetLineNumber() + lineBreaks);
            m_ended = true;
        } else if (m_highDigit < 0) {
            // The first digit of a pair waits here, even across calls. "4A" stores 4, then pushes
            // 4 * 16 + 10 = 74 and returns to -1, the mark for no digit waiting.
            m_highDigit = digit;
        } else {
            m_bytes.push_back(uint8_t(m_highDigit * 16 + digit));
            m_highDigit = -1;
        }
    }
    return true;
}
