/*
 * Measures memory through /proc/self/status: resetPeak() stores the resident size as a baseline
 * and peakMiB() subtracts it from the peak, so a reset has to come before each piece of work
 * measured.
 */
#include "benchmemory.h"

#include <QFile>
#include <QRegularExpression>
#include <malloc.h>

namespace benchmemory {

namespace {

double g_baseMiB = 0.0;

// A "<field>: <n> kB" line of /proc/self/status, in MiB; -1 when unknown.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("%1:\\s*(\\d+) kB").arg(QLatin1String(field)))
                                              .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1.0;
}

} // namespace

void resetPeak()
{
    // Trimming comes before the baseline is read, as freed pages still resident would raise it and
    // hide part of the next rise.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
    g_baseMiB = statusMiB("VmRSS");
}

double peakMiB()
{
    const double peak = statusMiB("VmHWM");
    return peak < 0 || g_baseMiB < 0 ? -1.0 : peak - g_baseMiB;
}

} // namespace benchmemory
