/*
 * Provides the steps that launch runs around the application object. The colour specification is
 * set before that object is built; the crash log's path is worked out afterwards, because its
 * folder comes from the application. The flag is the state kept here, and it is never cleared.
 */
#include "nuvoralauncher.h"

namespace nuvora {

namespace {
bool g_colorSpecificationSet = false;
}

void setColorSpecification()
{
    // Deprecated and without effect in Qt 5, but kept as the program's first call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setColorSpec(QApplication::ManyColor);
    QT_WARNING_POP
    g_colorSpecificationSet = true;
}

bool colorSpecificationSet()
{
    return g_colorSpecificationSet;
}

QString crashLogFileName(const QString& appDataPath, QChar separator)
{
    QString name = appDataPath + QStringLiteral("/log.txt");
    // Runs over the whole path, so with a backslash as separator, C:/data becomes C:\data\log.txt.
    name.replace(QLatin1Char('/'), separator);
    return name;
}

const char* supportUrl()
{
    return NUVORA_SUPPORT_URL;
}

void installCrashReporter(const QString& logFileName)
{
    BT_InstallSehFilter();
    BT_SetAppName("Nuvora");
    BT_SetFlags(1);
    BT_SetDumpType(0);
    BT_SetSupportURL(supportUrl());
    BT_AddLogFile(logFileName.toLatin1().constData());
    BT_SetDialogMessage(1, "Nuvora has encountered a fatal error, and must close. ");
    BT_SetDialogMessage(2, "To help improve Nuvora, please click 'More...' and save this error log \n"
                           "to a file, then submit a bug report and attach the file using the link below. \n"
                           "Thank you for your help - the Nuvora QA team.");
}

} // namespace nuvora
