/*
 * Checks the order in which the launcher sets up the application and the crash reporter, with a
 * fake application passed in as the template argument of launch. The fake notes each call together
 * with the length of the reporter's journal, which ties the two records into one sequence.
 * launchWith clears both records before each launch. The last test installs the crash reporter
 * itself and lets a real signal end a child process.
 */
#include "bugtrap.h"
#include "nuvoralauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Stands in for the application object and notes what the launcher does with it,
// and how many crash-reporter calls had been made at each moment.
struct FakeApp {
    // Static, because the launcher creates and destroys the object itself: the test never holds an
    // instance, and the notes must outlive it.
    static std::vector<std::string> events;
    static bool runResult;
    static int answered;
    static QString appDataPath;

    FakeApp(int argc, char** argv, bool interactive, bool hosted)
    {
        note("construct(" + std::to_string(argc) + "," + std::to_string(interactive) + "," + std::to_string(hosted) + ")");
        // The colour specification has to be set before the application object is constructed, so
        // it is checked inside the constructor.
        EXPECT_TRUE(nuvora::colorSpecificationSet());
    }
    ~FakeApp() { note("destroy"); }
    static int answerCommandLine(int, char**) { return answered; }
    QString getAppDataPath() const
    {
        note("getAppDataPath");
        return appDataPath;
    }
    bool run(bool exec)
    {
        note("run(" + std::to_string(exec) + ")");
        return runResult;
    }
    static void note(const std::string& what)
    {
        events.push_back(what + " after " + std::to_string(bugtrapCallJournal().size()) + " reporter calls");
    }
};
std::vector<std::string> FakeApp::events;
bool FakeApp::runResult = true;
// No test here changes this value; with -1 the launcher goes on to construct and run the
// application.
int FakeApp::answered = -1;
QString FakeApp::appDataPath;

int launchWith(bool runResult)
{
    FakeApp::events.clear();
    FakeApp::runResult = runResult;
    FakeApp::appDataPath = QStringLiteral("/data/nuvora");
    bugtrapClearJournal();
    // argv needs writable characters and a null pointer at its end, hence the local array instead
    // of a string literal.
    char name[] = "Nuvora";
    char* argv[] = {name, nullptr};
    return nuvora::launch<FakeApp>(1, argv);
}

} // namespace

TEST(Launcher, runResultBecomesTheExitCode)
{
    EXPECT_EQ(launchWith(true), 0);
    EXPECT_EQ(launchWith(false), 1);
}

TEST(Launcher, appExistsBeforeTheCrashReporterWhichIsReadyBeforeTheRun)
{
    launchWith(true);
    // The data path is asked for before the first reporter call, since the log file's name is
    // built from it. All eight calls listed below come before run, and none follows it.
    const std::vector<std::string> expectedEvents = {"construct(1,1,0) after 0 reporter calls",
                                                     "getAppDataPath after 0 reporter calls", "run(1) after 8 reporter calls",
                                                     "destroy after 8 reporter calls"};
    EXPECT_EQ(FakeApp::events, expectedEvents);

    const std::vector<std::string> expectedCalls = {
        "BT_InstallSehFilter()",
        "BT_SetAppName(Nuvora)",
        "BT_SetFlags(1)",
        "BT_SetDumpType(0)",
        std::string("BT_SetSupportURL(") + nuvora::supportUrl() + ")",
        "BT_AddLogFile(/data/nuvora/log.txt)",
        "BT_SetDialogMessage(1, Nuvora has encountered a fatal error, and must close. )",
        "BT_SetDialogMessage(2, To help improve Nuvora, please click 'More...' and save this error log \n"
        "to a file, then submit a bug report and attach the file using the link below. \n"
        "Thank you for your help - the Nuvora QA team.)",
    };
    EXPECT_EQ(bugtrapCallJournal(), expectedCalls);
}

TEST(Launcher, logFileNameUsesTheNativeSeparator)
{
    // The separator is passed in, so the backslash form is checked on whichever platform runs the
    // test. The second case leaves it out and expects the platform's own.
    EXPECT_EQ(nuvora::crashLogFileName(QStringLiteral("C:/Data/App"), QLatin1Char('\\')),
              QStringLiteral("C:\\Data\\App\\log.txt"));
    EXPECT_EQ(nuvora::crashLogFileName(QStringLiteral("/home/user/.local/share/Nuvora")),
              QDir::toNativeSeparators(QStringLiteral("/home/user/.local/share/Nuvora/log.txt")));
}

TEST(CrashReporter, fatalSignalWritesAReportBesideTheLog)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("log.txt"));
    // The block runs in a child process, so the signal does not end the test program. A child
    // killed this way runs no destructors, so the folder and its report remain for the parent to
    // read. "crash report" is matched against the child's error output.
    EXPECT_EXIT(
        {
            nuvora::installCrashReporter(log);
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "crash report");
    QFile report(folder.filePath(QStringLiteral("crash-report.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Nuvora has encountered a fatal error, and must close.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Thank you for your help - the Nuvora QA team.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Attached log: ") + log));
    EXPECT_TRUE(text.contains(QStringLiteral("Signal: %1").arg(SIGSEGV)));
}
