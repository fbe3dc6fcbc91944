/*
 * Fills a date from the system clock or from fixed positions in a text, and prints it in the same
 * layout, so ToString's output can be read back by FromString.
 */
#include "fudatetime.h"

#include <cstdio>
#include <ctime>

#include "fustringconversion.h"

FUDateTime::FUDateTime(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second)
    : m_year(year), m_month(month), m_day(day), m_hour(hour), m_minute(minute), m_second(second)
{
}

FUDateTime FUDateTime::GetNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    // The C library counts years from 1900 and months from 0, so 108 and 2 become 2008 and 3.
    return FUDateTime(uint32_t(parts.tm_year + 1900), uint32_t(parts.tm_mon + 1), uint32_t(parts.tm_mday),
                      uint32_t(parts.tm_hour), uint32_t(parts.tm_min), uint32_t(parts.tm_sec));
}

bool FUDateTime::FromString(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t\r\n");
    // The fields take 19 characters, so at least one more must follow: "2008-03-09T14:05:07Z" has
    // exactly 20 and passes, but without the Z it is refused.
    if (start == std::string::npos || text.size() - start < 20)
        return false;
    // Fields by position: YYYY-MM-DDThh:mm:ss.
    auto field = [&](size_t offset, size_t length) { return FUStringConversion::ToUInt32(text.substr(start + offset, length)); };
    // Each offset skips the separator before it, counted from the first character that is not
    // blank.
    m_year = field(0, 4);
    m_month = field(5, 2);
    m_day = field(8, 2);
    m_hour = field(11, 2);
    m_minute = field(14, 2);
    m_second = field(17, 2);
    return true;
}

std::string FUDateTime::ToString() const
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%04u-%02u-%02uT%02u:%02u:%02uZ", m_year, m_month, m_day, m_hour, m_minute, m_second);
    return buffer;
}

bool FUDateTime::operator==(const FUDateTime& o) const
{
    return m_year == o.m_year && m_month == o.m_month && m_day == o.m_day && m_hour == o.m_hour && m_minute == o.m_minute &&
           m_second == o.m_second;
}
