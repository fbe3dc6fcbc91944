#include "oxfuzzapp.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "oxapp.h"
#include "oxfileio.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxundostack.h"

namespace {
char g_programName[] = "nuvora-fuzz";
char* g_argv[] = {g_programName, nullptr};
} // namespace

// The script engine the core application starts keeps its JIT memory to the
// end, and so does the font configuration that laid-out widgets load.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt5Script.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir appData;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("NUVORA_APPDATA", appData.path().toLocal8Bit());
    // Kept to the end of the process, so that nothing it holds counts as leaked.
    static OxApp* app = new OxApp(1, g_argv, false, false);
    Q_UNUSED(app)
    OxQuestions::setUnattended(true);
    return 0;
}

void OxFuzzApp::reset()
{
    oxScene->clear();
    oxUndoStack->clear();
    OxQuestions::reset();
    // The reports a reader gives without an import manager to take them, and what the scene let go of later.
    OxFileIO::takeReports();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
