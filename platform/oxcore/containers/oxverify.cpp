/*
 * Formats programming errors and failed OX_VERIFY conditions into one warning line; execution then
 * continues.
 */
#include "oxverify.h"

#include <QDebug>

namespace {

QString oxSourceFileName(const char* file)
{
    const QString path = QString::fromUtf8(file);
    // Either separator may occur in the path; with neither, cut is -1 and mid(0) keeps the whole
    // text.
    const int cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

} // namespace

void oxReportProgrammingError(const char* file, int line, const QString& message)
{
    qWarning().noquote() << QStringLiteral("%1(%2): %3").arg(oxSourceFileName(file)).arg(line).arg(message);
}

bool oxVerifyFailed(const char* file, int line, const char* condition)
{
    oxReportProgrammingError(file, line, QStringLiteral("Failed verification: %1").arg(QString::fromUtf8(condition)));
    return false;
}
