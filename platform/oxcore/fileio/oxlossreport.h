#pragma once

#include "oxcore_export.h"

#include <QString>

// Gathers what an import leaves out of its file and says it in one warning
// ("<file>: <loss> <loss>"; log, status line, standard error without a main
// window) when the report closes. A report opened while another is open (a
// Poser file reading its OBJ geometry) adds to the outer one, so that the
// whole import still gives one warning.
class OXCORE_EXPORT OxLossReport {
public:
    explicit OxLossReport(const QString& file);
    ~OxLossReport();
    OxLossReport(const OxLossReport&) = delete;
    OxLossReport& operator=(const OxLossReport&) = delete;

    // Notes one loss, a sentence; the same sentence is said once. Without an
    // open report it is a warning of its own.
    static void add(const QString& loss);

private:
    bool m_outermost;
};
