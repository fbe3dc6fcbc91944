#include "oxlossreport.h"

#include "oxapp.h"

#include <QStringList>

namespace {

struct OpenReport {
    int depth = 0;
    QString file;
    QStringList losses;
};

// Per thread: a read on a worker thread gathers its own losses.
OpenReport& openReport()
{
    thread_local OpenReport report;
    return report;
}

void warn(const QString& text)
{
    if (oxApp)
        oxApp->warning(text);
}

} // namespace

OxLossReport::OxLossReport(const QString& file) : m_outermost(openReport().depth == 0)
{
    OpenReport& report = openReport();
    if (m_outermost) {
        report.file = file;
        report.losses.clear();
    }
    ++report.depth;
}

OxLossReport::~OxLossReport()
{
    OpenReport& report = openReport();
    --report.depth;
    if (!m_outermost || report.losses.isEmpty())
        return;
    const QString text = QStringLiteral("%1: %2").arg(report.file, report.losses.join(QLatin1Char(' ')));
    report.losses.clear();
    warn(text);
}

void OxLossReport::add(const QString& loss)
{
    OpenReport& report = openReport();
    if (report.depth == 0) {
        warn(loss);
        return;
    }
    if (!report.losses.contains(loss))
        report.losses.append(loss);
}
