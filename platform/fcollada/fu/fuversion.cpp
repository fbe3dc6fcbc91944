/*
 * Turns dotted version text into three numbers and back; parts the text lacks stay 0.
 */
#include "fuversion.h"

#include "fustringconversion.h"

FUVersion::FUVersion(const std::string& text)
{
    uint32_t* parts[3] = {&m_major, &m_minor, &m_revision};
    size_t start = 0;
    for (uint32_t* part : parts) {
        if (start > text.size())
            break;
        const size_t dot = text.find('.', start);
        *part = FUStringConversion::ToUInt32(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        // After the last part start lies one past the end, so "1.4" fills two parts and stops.
        start = dot == std::string::npos ? text.size() + 1 : dot + 1;
    }
}

std::string FUVersion::ToString() const
{
    return std::to_string(m_major) + "." + std::to_string(m_minor) + "." + std::to_string(m_revision);
}
