// Renders the scene of the scripted-render example (examples/scripted-render.kya:
// a ball on a floor under a shadow-mapped spot light) at SIZE x SIZE through
// the application's renderer and through the scripted renderer with the
// example render script, in the same run; prints the time of each, the best
// of three, and the scripted renderer's time as a ratio of the other's.
//   bench_scripted_render [SIZE=1024]

#include "oxbenchapp.h"
#include "oxrendermgr.h"
#include "oxscene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRuns = 3;

// The best time in seconds of rendering the scene to a picture through
// `renderer`; negative when a render fails.
double bestSeconds(const char* renderer, OxCamera* camera, int size, const QString& picture)
{
    OxRenderMgr* renderMgr = oxApp->getRenderMgr();
    if (!renderMgr->setActiveRenderer(QString::fromLatin1(renderer)))
        return -1.0;
    double best = -1.0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!renderMgr->renderToFile(picture, size, size, camera))
            return -1.0;
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const int size = argc > 1 ? std::atoi(argv[1]) : 1024;
    // The staged plug-ins, display drivers and shaders, whoever starts the benchmark.
    if (qEnvironmentVariableIsEmpty("NUVORA_STAGE"))
        qputenv("NUVORA_STAGE", NUVORA_STAGE_DIR);
    OxBenchApp app(argc, argv);
    oxApp->initialize();
    // The example builds the scene, chooses the scripted renderer with its
    // script and renders a small picture into the current folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    if (!oxApp->runScriptFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/scripted-render.kya"))) {
        std::fprintf(stderr, "the scripted-render example did not run\n");
        return 1;
    }
    OxCamera* camera = oxScene->findCamera(QStringLiteral("Scripted Camera"));
    const QString picture = folder.filePath(QStringLiteral("bench.png"));
    const double application = bestSeconds("OxDelightRenderer", camera, size, picture);
    const double scripted = bestSeconds("OxScriptedRenderer", camera, size, picture);
    if (!camera || application <= 0 || scripted <= 0) {
        std::fprintf(stderr, "a render failed\n");
        return 1;
    }
    std::printf("scene of the scripted-render example at %d x %d, best of %d\n", size, size, kRuns);
    std::printf("application renderer  %8.3f s\n", application);
    std::printf("scripted renderer     %8.3f s  (%.2f x the application renderer)\n", scripted, scripted / application);
    return 0;
}
