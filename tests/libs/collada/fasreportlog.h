/*
 * Gathers the error reports and failed assertions that FUError announces between construction and
 * destruction, so that a test can compare them with a list of expected ones. The callbacks fill
 * two public vectors, and Entries and Codes reduce the reports to comparable values. A log must
 * therefore be created before the action it observes.
 */
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fuerror.h"

// Collects the kit's reports and assertion failures while it lives.
class FASReportLog {
public:
    struct Entry {
        int level;
        uint32_t code;
        uint32_t line;
        bool operator==(const Entry& o) const { return level == o.level && code == o.code && line == o.line; }
    };

    FASReportLog()
    {
        // Both callbacks hold this object's address. That is why the destructor takes them back
        // and copying is forbidden: a copy would remove the same callback a second time.
        m_callback = FUError::AddErrorCallback([this](const FUErrorReport& report) { reports.push_back(report); });
        FUError::SetAssertionFailedCallback([this](const char*, int, const char* condition) { assertions.push_back(condition); });
    }
    ~FASReportLog()
    {
        FUError::RemoveErrorCallback(m_callback);
        FUError::SetAssertionFailedCallback(nullptr);
    }
    FASReportLog(const FASReportLog&) = delete;
    FASReportLog& operator=(const FASReportLog&) = delete;

    // Level, code and line of each report; formatted reports keep their text.
    std::vector<Entry> Entries() const
    {
        std::vector<Entry> entries;
        for (const FUErrorReport& report : reports)
            entries.push_back({report.level, report.code, report.line});
        return entries;
    }
    // Level and code of each report but an import's closing one (code 199).
    std::vector<std::pair<int, uint32_t>> Codes() const
    {
        std::vector<std::pair<int, uint32_t>> codes;
        for (const FUErrorReport& report : reports)
            if (report.code != 199)
                codes.emplace_back(report.level, report.code);
        return codes;
    }
    void Clear()
    {
        reports.clear();
        assertions.clear();
    }

    std::vector<FUErrorReport> reports;
    std::vector<std::string> assertions;

private:
    int m_callback = 0;
};

// Lets GoogleTest print entries readably when a comparison fails, for example (1, 163, 5).
inline std::ostream& operator<<(std::ostream& out, const FASReportLog::Entry& entry)
{
    return out << "(" << entry.level << ", " << entry.code << ", " << entry.line << ")";
}
