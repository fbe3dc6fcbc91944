// Passes of the scripted renderer through the renderer stand-in: the default
// display feeds the handler, the render thread ends the world and the
// context, and a cancelled progress stops a long pass.
#include "oxscriptedrenderer.h"

#include "dlcalllog.h"
#include "oxapp.h"
#include "oximagerenderhandler.h"
#include "oxlogevent.h"
#include "oxrenderdata.h"
#include "processthreads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A scripted renderer that opens a pass of one red sphere on black itself,
// as a render script does through the RenderMan slots.
class SpherePass : public OxScriptedRenderer {
public:
    void open(int width, int height, float samples, int threads)
    {
        DiBegin(nullptr);
        DiFormat(width, height, 1.0f);
        DiPixelSamples(samples, samples);
        int bucket[2] = {16, 16};
        DiOption(oxDiToken("limits"), "bucketsize", bucket, "threads", &threads, nullptr);
        DiOption(oxDiToken("render"), "stopper_function", &s_stopper, nullptr);
        doDefaultDisplay();
        float fov = 40.0f;
        DiProjection(oxDiToken("perspective"), "fov", &fov, nullptr);
        DiTranslate(0.0f, 0.0f, 5.0f);
        DiWorldBegin();
        float red[3] = {1.0f, 0.0f, 0.0f};
        DiColor(red);
        DiSurface(oxDiToken("constant"), nullptr);
        DiSphereV(1.0f, -1.0f, 1.0f, 360.0f, 0, nullptr, nullptr);
    }

    // A context with one bad option, which the library reports as an error.
    void openWithBadOption()
    {
        DiBegin(nullptr);
        int bucket[2] = {0, 0};
        DiOption(oxDiToken("limits"), "bucketsize", bucket, nullptr);
        DiEnd();
    }

private:
    static int (*s_stopper)();
};

// Collects the log events posted to the application.
class PostedLogs : public QObject {
public:
    PostedLogs() { oxApp->installEventFilter(this); }
    ~PostedLogs() override { oxApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == OxLogEvent::LogType)
            logs.append({static_cast<OxLogEvent*>(e)->text(), static_cast<OxLogEvent*>(e)->isStatusLine()});
        return false;
    }
    QList<QPair<QString, bool>> logs;
};

int (*SpherePass::s_stopper)() = &OxScriptedRenderer::stopperFunction;

// Records every bucket it is given as well as collecting the image.
class TilingHandler : public OxImageRenderHandler {
public:
    TilingHandler(const QSize& size, const QString& fileName) : OxImageRenderHandler(size, 0, fileName) {}
    void passData(const OxRenderData& data) override
    {
        tiles.append(QRect(data.getX(), data.getY(), data.getWidth(), data.getHeight()));
        OxImageRenderHandler::passData(data);
    }
    QList<QRect> tiles;
};

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50;
}

class ScriptedPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxScriptedRenderer::setCancel(false);
        OxScriptedRenderer::clearBuckets();
    }
    void TearDown() override
    {
        OxScriptedRenderer::setCancel(false);
        if (oxApp->progressIsActive())
            oxApp->finishProgress();
    }
    // One frame into the handler under a progress of its own, as a render
    // runs; a cancelled frame is abandoned.
    static void renderFrame(SpherePass& renderer, OxRenderHandler& handler, int width, int height, float samples = 1.0f,
                            int threads = 2)
    {
        oxApp->startProgress(QStringLiteral("render"), width * height, true, true);
        handler.beginRender();
        handler.beginFrame(0);
        renderer.open(width, height, samples, threads);
        renderer.waitForRender(&handler);
        if (OxScriptedRenderer::isCancelled())
            handler.abandonFrame();
        handler.finishFrame();
        handler.finishRender();
        oxApp->finishProgress();
    }
};

} // namespace

TEST_F(ScriptedPass, theDefaultDisplayTilesTheImageOnceAndWritesThePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sphere.png"));
    SpherePass renderer;
    TilingHandler handler(QSize(64, 48), path);
    DlCallLog::clear();
    DlCallLog::enable();
    renderFrame(renderer, handler, 64, 48);
    DlCallLog::disable();

    // Every pixel reached the handler exactly once.
    QVector<int> covered(64 * 48, 0);
    for (const QRect& tile : handler.tiles)
        for (int y = tile.top(); y <= tile.bottom(); ++y)
            for (int x = tile.left(); x <= tile.right(); ++x)
                ++covered[y * 64 + x];
    EXPECT_EQ(covered.count(1), covered.size());

    QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_TRUE(isRed(image.pixel(32, 24)));
    EXPECT_FALSE(isRed(image.pixel(1, 1)));

    // The display declared the renderer as its user data; the context was
    // opened and closed once, the world ended on the render thread.
    int displays = 0;
    int worldEnds = 0;
    int ends = 0;
    bool declared = false;
    for (const DlRequest& request : DlCallLog::entries()) {
        displays +=
            request.name == "Display" && request.args.at(1).strings.at(0).find("displays/bitmap.dpy") != std::string::npos;
        worldEnds += request.name == "WorldEnd";
        ends += request.name == "End";
        declared |= request.name == "Declare" && request.args.at(0).strings.at(0) == "userdata";
    }
    EXPECT_EQ(displays, 1);
    EXPECT_EQ(worldEnds, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(declared);
    EXPECT_EQ(OxScriptedRenderer::queuedBucketCount(), 0);
}

TEST_F(ScriptedPass, aCancelledProgressStopsALongPassAndTheNextOneRenders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.png"));
    const int threadsBefore = oxtest::threadCount();
    const int kitThreads = 2;
    SpherePass renderer;
    TilingHandler handler(QSize(640, 480), path);
    oxApp->startProgress(QStringLiteral("render"), 640 * 480, true, true);
    // Cancel once the first bucket arrived, however fast the machine.
    QElapsedTimer sinceCancel;
    int tilesAtCancel = -1;
    // The buckets the kit threads had finished when the progress was
    // cancelled: those served, and those queued for serving.
    int finishedAtCancel = -1;
    const QMetaObject::Connection cancelOnProgress = QObject::connect(oxApp, &OxApp::progressChanged, [&](int value, int) {
        if (!sinceCancel.isValid() && value > 0) {
            sinceCancel.start();
            finishedAtCancel = handler.tiles.size() + OxScriptedRenderer::queuedBucketCount();
            oxApp->cancelProgress();
        }
    });
    handler.beginRender();
    handler.beginFrame(0);
    renderer.open(640, 480, 8.0f, kitThreads);
    renderer.waitForRender(&handler);
    QObject::disconnect(cancelOnProgress);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_TRUE(OxScriptedRenderer::isCancelled());
    tilesAtCancel = handler.tiles.size();
    // Far fewer than the 1200 buckets of the whole image.
    EXPECT_LT(tilesAtCancel, 1200 / 2);
    EXPECT_LT(sinceCancel.elapsed(), 2000);
    // A kit thread checks for the cancel before each bucket: each ends with
    // at most the bucket it was working on.
    EXPECT_LE(tilesAtCancel - finishedAtCancel, kitThreads);
    handler.abandonFrame();
    handler.finishFrame();
    handler.finishRender();
    oxApp->finishProgress();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(oxtest::threadCountSettlingAt(threadsBefore), threadsBefore);
    EXPECT_EQ(renderer.DiGetContext(), nullptr);

    // The next render starts with the flag cleared and renders.
    OxScriptedRenderer::setCancel(false);
    const QString next = dir.filePath(QStringLiteral("next.png"));
    TilingHandler nextHandler(QSize(32, 24), next);
    renderFrame(renderer, nextHandler, 32, 24);
    EXPECT_FALSE(OxScriptedRenderer::isCancelled());
    EXPECT_EQ(nextHandler.tiles.size(), 4);
    EXPECT_TRUE(QFile::exists(next));
}

TEST_F(ScriptedPass, everyContextItOpensReportsThroughItsErrorHandler)
{
    SpherePass renderer;
    PostedLogs posted;
    renderer.openWithBadOption();
    QCoreApplication::sendPostedEvents(oxApp);
    ASSERT_EQ(posted.logs.size(), 1);
    EXPECT_TRUE(posted.logs.first().first.startsWith(QStringLiteral("3Delight message #42 (Severity 2):\n")))
        << posted.logs.first().first.toStdString();
    EXPECT_TRUE(posted.logs.first().first.contains(QStringLiteral("bucketsize")));
    EXPECT_TRUE(posted.logs.first().second);
    // The library's own errors do not stop the render.
    EXPECT_FALSE(OxScriptedRenderer::isCancelled());
}
