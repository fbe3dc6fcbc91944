/*
 * Joins a folder of the running application, the program name and the platform's suffix. While
 * oxApp is null the folder part is empty, so "tool" becomes "/tool" or "/bin/tool" before the
 * suffix.
 */
#include "oxutilitypath.h"

#include "oxapp.h"

namespace {
#ifdef Q_OS_WIN
const char* const kExecutableSuffix = ".exe";
#else
const char* const kExecutableSuffix = "";
#endif
} // namespace

QString oxUtilityPath(const QString& name)
{
    const QString folder = oxApp ? oxApp->getUtilitiesPath() : QString();
    return folder + QLatin1Char('/') + name + QLatin1String(kExecutableSuffix);
}

QString oxHomeToolPath(const QString& name)
{
    const QString home = oxApp ? oxApp->getHomePath() : QString();
    return home + QStringLiteral("/bin/") + name + QLatin1String(kExecutableSuffix);
}
