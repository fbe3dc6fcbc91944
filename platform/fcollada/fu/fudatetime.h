#pragma once

#include <cstdint>
#include <string>

#include "fcollada_export.h"

// A UTC date and time of the kit, read and written in COLLADA's ISO 8601
// form "2008-03-09T14:05:07Z".
class FCOLLADA_EXPORT FUDateTime {
public:
    // 1970-01-01T00:00:00Z.
    FUDateTime() = default;
    FUDateTime(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);
    static FUDateTime GetNow();

    uint32_t GetYear() const { return m_year; }
    uint32_t GetMonth() const { return m_month; }
    uint32_t GetDay() const { return m_day; }
    uint32_t GetHour() const { return m_hour; }
    uint32_t GetMinutes() const { return m_minute; }
    uint32_t GetSeconds() const { return m_second; }

    // Reads "YYYY-MM-DDThh:mm:ss" (a zone suffix is ignored). Leading blanks
    // are skipped; a text shorter than 20 characters after them leaves the
    // date unchanged and returns false.
    bool FromString(const std::string& text);
    // "YYYY-MM-DDThh:mm:ssZ", each field zero-padded.
    std::string ToString() const;

    bool operator==(const FUDateTime& o) const;
    bool operator!=(const FUDateTime& o) const { return !(*this == o); }

private:
    uint32_t m_year = 1970, m_month = 1, m_day = 1, m_hour = 0, m_minute = 0, m_second = 0;
};
