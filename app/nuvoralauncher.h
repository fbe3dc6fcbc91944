#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>

#include "bugtrap.h"

namespace nuvora {

// The log file the crash reporter attaches: "/log.txt" in the application-data
// folder, with every '/' turned into `separator` (the platform's native one).
QString crashLogFileName(const QString& appDataPath, QChar separator = QDir::separator());
// The bug-report page of this build.
const char* supportUrl();
// Asks Qt for its many-colour mode, before any application object
// exists; colorSpecificationSet() tells whether that has happened.
void setColorSpecification();
bool colorSpecificationSet();
// Sets up the crash reporter for the application's log file.
void installCrashReporter(const QString& logFileName);

// The program: answers the informational options (help, version, unknown
// options: 0 or 2), else builds the application object, puts it under the
// crash reporter and turns the result of its run into the exit code (0 or 1).
template <class App> int launch(int argc, char** argv)
{
    const int answered = App::answerCommandLine(argc, argv);
    if (answered >= 0)
        return answered;
    setColorSpecification();
    bool finishedNormally = false;
    {
        App app(argc, argv, true, false);
        {
            const QString logFileName = crashLogFileName(app.getAppDataPath());
            installCrashReporter(logFileName);
        }
        finishedNormally = app.run(true);
    }
    return finishedNormally ? 0 : 1;
}

} // namespace nuvora
