// Renders through the renderer library: the call stream of a pass, images,
// RIB export, cancelling and failures.
#include "headlessscript.h"
#include "oxdelightrenderer.h"

#include "dlcalllog.h"
#include "dlribreader.h"
#include "oxapp.h"
#include "oxbackdrop.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxdelightoptions.h"
#include "oxdelightrenderscene.h"
#include "oximagemgr.h"
#include "oximagerenderhandler.h"
#include "oxlight.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxspotlight.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "processthreads.h"
#include "ri.h"
#include "tiffimagefile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Writes down the order of the calls the renderer makes and counts the blocks of pixels. It can
// also cancel from inside a chosen frame, which puts the cancel at a known point without any
// timing.
class FrameHandler : public OxRenderHandler {
public:
    FrameHandler(const QSize& size, int startTime, int frames) : OxRenderHandler(size, startTime, frames) {}
    void beginRender() override { events << QStringLiteral("beginRender"); }
    void beginFrame(int index) override
    {
        // The base class has its own work to do at the start of a frame, so it is called before
        // the call is recorded.
        OxRenderHandler::beginFrame(index);
        events << QStringLiteral("beginFrame %1").arg(index);
        if (index == cancelInFrame && renderer)
            renderer->killRender();
    }
    void finishFrame() override { events << QStringLiteral("finishFrame"); }
    void finishRender() override { events << QStringLiteral("finishRender"); }
    void passData(const OxRenderData&) override { ++blocks; }

    QStringList events;
    int blocks = 0;
    // Frame indexes start at 0, so -1 cancels in none of them. The renderer below has to be set as
    // well for a cancel to happen.
    int cancelInFrame = -1;
    OxRenderer* renderer = nullptr;
};

// A node whose render cancels the render it is part of.
class CancellingNode : public OxNode {
public:
    explicit CancellingNode(OxRenderer* renderer) : m_renderer(renderer) {}
    void render(const OxRenderSettings&) override { m_renderer->killRender(); }

private:
    OxRenderer* m_renderer;
};

// A renderer whose library fails inside the world's end.
class FailingRenderer : public OxDelightRenderer {
public:
    // The world is ended for real first and only then does the call throw, so the failure meets a
    // library that has finished its work but whose context is still open.
    void DiWorldEnd() override
    {
        OxDelightRenderer::DiWorldEnd();
        if (outOfMemory)
            throw std::bad_alloc();
        throw std::runtime_error("library failure");
    }
    bool outOfMemory = true;
};

// One sample for each pixel and a box filter one pixel wide keep the renders quick.
OxRenderOptions quickOptions()
{
    OxRenderOptions options;
    options.setPixelSamples(1.0f, 1.0f);
    options.setPixelFilter(OxRenderOptions::BoxFilter);
    options.setFilterWidths(1.0f, 1.0f);
    return options;
}

// Returns copies in the order of issue, so the result stays valid after the log is cleared for
// another render.
std::vector<DlRequest> requests(const char* name)
{
    std::vector<DlRequest> found;
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name == name)
            found.push_back(request);
    return found;
}

// The pointer refers into the given request, so that request has to live as long as the pointer is
// used. Null means the parameter wasn't passed.
const DlParam* findParam(const DlRequest& request, const char* name)
{
    for (const DlParam& param : request.params)
        if (param.name == name)
            return &param;
    return nullptr;
}

// The same option may be issued several times with different parameters, so the search goes on
// past a request that lacks the key.
bool hasOption(const char* name, const char* key)
{
    for (const DlRequest& request : requests("Option"))
        if (request.args.at(0).strings.at(0) == name && findParam(request, key))
            return true;
    return false;
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// Green has to lead both other channels by more than 10, which leaves out greys and faint tints.
// The margin is smaller than the one for red, so darker ground still counts.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 10 && qGreen(pixel) > qBlue(pixel) + 10;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 30 && qRed(pixel) > qBlue(pixel) + 30;
}

// Builds the shadow scene anew for each test and records the library calls. The scene, the shared
// delight options, the queued questions and the call log all outlive a test, so SetUp and TearDown
// both reset them.
class RenderPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        scene = oxtest::buildShadowScene(*oxScene);
        resetOptions();
        OxQuestions::reset();
        DlCallLog::clear();
        // Switched on last, so building the scene can't leave requests in the log. Tests that look
        // only at images switch it off again.
        DlCallLog::enable();
    }
    void TearDown() override
    {
        DlCallLog::disable();
        resetOptions();
        oxScene->clear();
        OxQuestions::reset();
    }
    static void resetOptions()
    {
        OxDelightOptions* options = OxDelightOptions::instance();
        // The options object is shared, so its signals are held back while the defaults are put
        // in.
        const QSignalBlocker blocker(options);
        options->setRenderToRIB(false);
        options->setRIBFilename(QString());
        options->setCollectAll(false);
        options->setKeepShadows(true);
        options->setBucketSize(16);
    }
    // Takes the lights and nodes from the caller, not from the scene, so a test can leave out
    // parts that the scene contains. Camera and render options come from the fixture.
    bool renderWith(OxDelightRenderer& renderer, OxRenderHandler& handler, QList<OxLight*> lights, QList<OxNode*> nodes)
    {
        return renderer.customRender(&handler, scene.camera, lights, nodes, options);
    }
    QList<OxNode*> geometry() const { return {scene.plane, scene.sphere}; }

    oxtest::ShadowScene scene;
    OxRenderOptions options = quickOptions();
    QTemporaryDir dir;
};

} // namespace

// The scene does contain a light, but the list handed to the renderer is empty, and that list is
// what counts. The single light source is then the headlight.
TEST_F(RenderPass, withoutLightsTheHeadlightAloneLightsTheScene)
{
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(32, 24), 0, 1);
    EXPECT_TRUE(renderWith(renderer, handler, {}, geometry()));
    EXPECT_EQ(requests("LightSource").size(), 1u);
    const DlParam* shadow = findParam(requests("LightSource").at(0), "shadowname");
    EXPECT_TRUE(!shadow || shadow->strings.at(0).empty());
    EXPECT_GT(handler.blocks, 0);
}

TEST_F(RenderPass, onlyLightsWithShadowMapsGetAShadowPassAndTheirFile)
{
    auto* fill = new OxSpotLight(QStringLiteral("Fill"));
    // Without a shadow map this light must add neither a shadow pass nor a file name of its own.
    fill->setShadowType(OxLight::None);
    oxScene->addNode(fill);
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(32, 24), 0, 1);
    EXPECT_TRUE(renderWith(renderer, handler, {scene.light, fill}, geometry()));

    std::vector<std::string> shadowFiles;
    // Display requests of the type dsm.dpy belong to shadow passes; their first argument is the
    // file the map is written to.
    for (const DlRequest& display : requests("Display"))
        if (display.args.at(1).strings.at(0).find("dsm.dpy") != std::string::npos)
            shadowFiles.push_back(display.args.at(0).strings.at(0));
    ASSERT_EQ(shadowFiles.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(shadowFiles[0]).endsWith(QStringLiteral("_Key.shd")));

    const std::vector<DlRequest> lights = requests("LightSource");
    // The light sources follow the order of the list passed in, key light first, which the two
    // lookups below rely on.
    ASSERT_EQ(lights.size(), 2u);
    const DlParam* keyShadow = findParam(lights[0], "shadowname");
    ASSERT_TRUE(keyShadow);
    // The light has to read the very file that the shadow pass wrote.
    EXPECT_EQ(keyShadow->strings.at(0), shadowFiles[0]);
    const DlParam* fillShadow = findParam(lights[1], "shadowname");
    EXPECT_TRUE(!fillShadow || fillShadow->strings.at(0).empty());
    // Rendered to the screen, the shadow map is removed after the pass.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(shadowFiles[0])));
}

TEST_F(RenderPass, ribExportFollowsItsSettings)
{
    // A RIB is written only if the export is on and a file name is set. With either missing the
    // frame is rendered to the handler, and the settings for keeping shadows and collecting have
    // no effect.
    const struct {
        const char* label;
        bool toRib;
        bool named;
        bool keepShadows;
        bool collect;
    } cases[] = {
        {"rib, keep, collect", true, true, true, true},
        {"rib, no keep", true, true, false, false},
        {"rib without a file name renders", true, false, true, true},
        {"screen", false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString rib = dir.filePath(QStringLiteral("scene.rib"));
        // The cases share one folder, so what an earlier case wrote is removed before the checks
        // for existing files.
        QFile::remove(rib);
        QDir(dir.filePath(QStringLiteral("scene_collected"))).removeRecursively();
        OxDelightOptions* delight = OxDelightOptions::instance();
        delight->setRenderToRIB(c.toRib);
        delight->setRIBFilename(c.named ? rib : QString());
        delight->setKeepShadows(c.keepShadows);
        delight->setCollectAll(c.collect);
        DlCallLog::clear();

        OxDelightRenderer renderer;
        FrameHandler handler(QSize(32, 24), 0, 1);
        EXPECT_TRUE(renderWith(renderer, handler, {scene.light}, geometry()));

        const bool writes = c.toRib && c.named;
        const std::vector<DlRequest> begins = requests("Begin");
        ASSERT_EQ(begins.size(), 2u); // the shadow map's and the frame's
        // The name given to Begin decides where the calls go: a file name sends them to that file,
        // an empty one renders directly. The frame's Begin is the second, after that of the shadow
        // map.
        EXPECT_EQ(begins[1].args.at(0).strings.at(0), writes ? rib.toStdString() : std::string());
        EXPECT_EQ(QFile::exists(rib), writes);
        EXPECT_EQ(hasOption("render", "stopper_function"), true); // the shadow pass always has one
        const std::vector<DlRequest> displays = requests("Display");
        // The frame's display is the last one. In a RIB it names an image file, because no handler
        // will be there when the file is rendered later.
        EXPECT_EQ(displays.back().args.at(0).strings.at(0), writes ? "render.tiff" : "Nuvora");
        const std::string shadowFile = displays.front().args.at(0).strings.at(0);
        EXPECT_EQ(QFile::exists(QString::fromStdString(shadowFile)), writes && c.keepShadows);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("scene_collected"))).exists(), writes && c.collect);
        // While a RIB is written nothing is rendered, so the handler gets no pixels; in the other
        // cases it must get some.
        EXPECT_EQ(handler.blocks > 0, !writes);
        QFile::remove(QString::fromStdString(shadowFile));
    }
}

TEST_F(RenderPass, aWrittenRibRendersAgainWithItsCollectedFiles)
{
    const QString rib = dir.filePath(QStringLiteral("again.rib"));
    OxDelightOptions* delight = OxDelightOptions::instance();
    delight->setRenderToRIB(true);
    delight->setRIBFilename(rib);
    // Shadow maps are kept by default in this fixture, so the map is there both for collecting and
    // for the replay.
    delight->setCollectAll(true);
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(32, 24), 0, 1);
    ASSERT_TRUE(renderWith(renderer, handler, {scene.light}, geometry()));
    const QDir collected(dir.filePath(QStringLiteral("again_collected")));
    ASSERT_TRUE(collected.exists());
    EXPECT_FALSE(collected.entryList(QDir::Files).isEmpty());

    std::string text;
    std::string error;
    ASSERT_TRUE(DlRibReader::load(rib.toStdString(), &text, &error)) << error;
    // Parsing with a callback that does nothing checks the syntax alone, before anything is
    // rendered.
    EXPECT_TRUE(DlRibReader::parse(
        text, rib.toStdString(), [](const DlRibRequest&) {}, &error))
        << error;
    // Replayed into a fresh context, it writes its image where it is read.
    const QString previous = QDir::currentPath();
    // The RIB names its image without a folder, so render.tiff ends up in whatever folder is
    // current during the replay.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    RiBegin(nullptr);
    const bool read = DlRibReader::readFile(rib.toStdString());
    // The context is closed and the folder restored before the checks, so a failure leaves neither
    // behind.
    RiEnd();
    QDir::setCurrent(previous);
    EXPECT_TRUE(read);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("render.tiff"))));
}

TEST_F(RenderPass, collectingWithoutTheShadowMapsNamesThemAmongTheRendererMessages)
{
    OxDelightOptions* delight = OxDelightOptions::instance();
    delight->setRenderToRIB(true);
    delight->setRIBFilename(dir.filePath(QStringLiteral("lost.rib")));
    // The shadow map is removed but still named in the RIB, so collecting looks for a file that is
    // gone. That is reported as a message and fails neither the render nor the collecting.
    delight->setKeepShadows(false);
    delight->setCollectAll(true);
    // The log grows over the whole test run. Remembering its length limits the search to what this
    // render adds.
    const int logged = oxtest::readLog().size();
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(32, 24), 0, 1);
    ASSERT_TRUE(renderWith(renderer, handler, {scene.light}, geometry()));
    const QString log = oxtest::readLog().mid(logged);
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("message #3 .*ribdepends: texture \".*\\.shd\" not found"))))
        << log.toStdString();
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("lost_collected"))).exists());
}

TEST_F(RenderPass, theBackdropImageReplacesTheBackgroundColour)
{
    // Blue against the handler's red background, so picture and colour can't be taken for one
    // another.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = dir.filePath(QStringLiteral("backdrop.png"));
    ASSERT_TRUE(picture.save(file));
    for (bool withImage : {false, true}) {
        SCOPED_TRACE(withImage);
        oxScene->getBackdrop()->setImage(withImage ? new OxTexture(file) : nullptr);
        DlCallLog::clear();
        OxDelightRenderer renderer;
        FrameHandler handler(QSize(16, 16), 0, 1);
        handler.setBackColor(Qt::red);
        EXPECT_TRUE(renderWith(renderer, handler, {}, {}));
        const std::vector<DlRequest> imagers = requests("Imager");
        ASSERT_EQ(imagers.size(), 1u);
        const DlParam* texture = findParam(imagers[0], "texturename");
        // Exactly one imager is issued either way. With a picture it carries the texture's name;
        // without one it carries the background colour, where full red becomes 1, 0, 0.
        EXPECT_EQ(texture != nullptr, withImage);
        if (!withImage) {
            const DlParam* color = findParam(imagers[0], "bgcolor");
            ASSERT_TRUE(color);
            EXPECT_EQ(color->floats, std::vector<float>({1.0f, 0.0f, 0.0f}));
        }
    }
    // The backdrop belongs to the shared scene, so the picture is taken out again while its file
    // still exists.
    oxScene->getBackdrop()->setImage(nullptr);
}

TEST_F(RenderPass, framesAreNamedAndRunAsTheHandlerAsks)
{
    const int step = oxScene->getTimeStep();
    // The handler starts at a time, and the frame number is that time divided by the step: a start
    // at 5 with three frames gives 5, 6 and 7. A single frame is called an image even when it
    // starts at 4, and so are both frames of a sequence that starts at 0. With no frames the
    // render still begins, finishes and succeeds.
    const struct {
        int startFrame;
        int frames;
        QStringList statuses;
    } cases[] = {
        {4, 1, {"Rendering image", "Finished Rendering"}},
        {5, 3, {"Rendering frame 5", "Rendering frame 6", "Rendering frame 7", "Finished Rendering"}},
        {0, 2, {"Rendering image", "Rendering image", "Finished Rendering"}},
        {0, 0, {"Finished Rendering"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        OxDelightRenderer renderer;
        QSignalSpy about(&renderer, &OxRenderer::aboutToRender);
        QSignalSpy finished(&renderer, &OxRenderer::renderFinished);
        QSignalSpy status(oxApp, &OxApp::statusLineChanged);
        FrameHandler handler(QSize(16, 16), c.startFrame * step, c.frames);
        EXPECT_TRUE(renderWith(renderer, handler, {}, {}));
        QStringList frameTexts;
        // The status line shows other texts during a render; only those that name a frame or the
        // end are kept for the comparison.
        for (const QList<QVariant>& s : status)
            if (s.at(0).toString().startsWith(QStringLiteral("Rendering frame")) ||
                s.at(0).toString() == QStringLiteral("Rendering image") ||
                s.at(0).toString() == QStringLiteral("Finished Rendering"))
                frameTexts << s.at(0).toString();
        EXPECT_EQ(frameTexts, c.statuses);
        EXPECT_EQ(handler.events.first(), QStringLiteral("beginRender"));
        EXPECT_EQ(handler.events.last(), QStringLiteral("finishRender"));
        EXPECT_EQ(about.count(), 1);
        EXPECT_EQ(finished.count(), 1);
    }
}

// The cancel comes at the start of the second of four frames. That frame still gets its
// finishFrame, the two after it never begin, and finishRender closes the sequence as it does after
// a full run.
TEST_F(RenderPass, aCancelInAFrameEndsTheSequenceAfterThatFrame)
{
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(16, 16), 0, 4);
    handler.renderer = &renderer;
    handler.cancelInFrame = 1;
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    EXPECT_FALSE(renderWith(renderer, handler, {}, {}));
    EXPECT_EQ(handler.events,
              QStringList({"beginRender", "beginFrame 0", "finishFrame", "beginFrame 1", "finishFrame", "finishRender"}));
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Render Cancelled"));
}

// The first node cancels while the nodes are being issued, with world and context both open. Each
// has to be closed all the same, or the next render would start inside an unfinished one.
TEST_F(RenderPass, aCancelWhileNodesAreIssuedStillEndsTheWorldAndTheContext)
{
    OxDelightRenderer renderer;
    CancellingNode canceller(&renderer);
    FrameHandler handler(QSize(16, 16), 0, 1);
    EXPECT_FALSE(renderWith(renderer, handler, {}, {&canceller, scene.sphere}));
    EXPECT_EQ(renderer.DiGetContext(), nullptr);
    // End is the very last request, so nothing is sent to the library after its context is closed.
    EXPECT_EQ(DlCallLog::entries().back().name, "End");
    EXPECT_EQ(requests("WorldEnd").size(), 1u);
    // The library is ready for the next render.
    FrameHandler next(QSize(16, 16), 0, 1);
    // Uses the same renderer on purpose, which shows that the cancel doesn't stick to the object.
    EXPECT_TRUE(renderWith(renderer, next, {}, geometry()));
    EXPECT_GT(next.blocks, 0);
}

TEST_F(RenderPass, aFailedRenderThreadShowsItsErrorAndFailsTheRender)
{
    const struct {
        bool outOfMemory;
        const char* text;
    } cases[] = {
        {true, "Rendering Error: The renderer encounterd a memory error and the program has become unstable.\n"
               "Please close and restart Nuvora as soon as possible.\n"},
        {false, "Rendering Error: An unknown error occured during rendering."},
    };
    // An exception from the library must not leave customRender. It becomes one message to the
    // user and a false result, with a text of its own for running out of memory.
    for (const auto& c : cases) {
        OxQuestions::reset();
        FailingRenderer renderer;
        renderer.outOfMemory = c.outOfMemory;
        FrameHandler handler(QSize(16, 16), 0, 1);
        EXPECT_FALSE(renderWith(renderer, handler, {}, {}));
        // The list is compared as a whole: one message, not two, and its exact wording.
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QString::fromUtf8(c.text)));
        // The context has to be closed even though the render broke off with an exception.
        EXPECT_EQ(renderer.DiGetContext(), nullptr);
    }
}

// Counts the sphere's and the ground's pixels of `lit` and the ground pixels
// that `shadowed` shows at under half their lit brightness.
struct ImageCoverage {
    int red = 0;
    int green = 0;
    int shadow = 0;
};

// Both images must have the same size, since the second is read at the first one's coordinates.
// Sphere and ground are told apart in the lit image only, because ground in shadow may be too dark
// to pass for green.
ImageCoverage coverage(const QImage& lit, const QImage& shadowed)
{
    ImageCoverage counts;
    for (int y = 0; y < lit.height(); ++y) {
        for (int x = 0; x < lit.width(); ++x) {
            const QRgb pixel = lit.pixel(x, y);
            counts.red += isRed(pixel);
            counts.green += isGreen(pixel);
            // Sums of the channels are compared. A ground pixel of 40, 120, 40 adds up to 200 when
            // lit, so it counts as shadowed if the other image shows less than 100 there.
            if (isGreen(pixel) && brightness(shadowed.pixel(x, y)) * 2 < brightness(pixel))
                ++counts.shadow;
        }
    }
    return counts;
}

// Checks areas, not single pixels, so small differences in sampling don't matter. At 160 by 120,
// which is 19200 pixels, the sphere needs more than 192 pixels, the ground more than 4800 and the
// shadow more than 96.
void expectSceneWithShadow(const QImage& lit, const QImage& shadowed)
{
    ASSERT_FALSE(lit.isNull());
    // An image that couldn't be read has no size and fails here, before its pixels are asked for.
    ASSERT_EQ(lit.size(), shadowed.size());
    const ImageCoverage counts = coverage(lit, shadowed);
    const int pixels = lit.width() * lit.height();
    EXPECT_GT(counts.red, pixels / 100) << "sphere";
    EXPECT_GT(counts.green, pixels / 4) << "ground";
    EXPECT_GT(counts.shadow, pixels / 200) << "shadow";
    // The upper bound catches an image that is dark all over, which would otherwise pass as one
    // big shadow.
    EXPECT_LT(counts.shadow, counts.green / 2) << "shadow";
}

TEST_F(RenderPass, theRenderedImageShowsTheSceneAndTheSphereShadow)
{
    DlCallLog::disable();
    // Renders the same view each time and changes only the light's shadow type, so any difference
    // between the two images comes from the shadow. The image is read back from the file, which
    // tests the writing too.
    auto renderImage = [&](int shadowType, const QString& name) {
        scene.light->setShadowType(shadowType);
        OxDelightRenderer renderer;
        OxImageRenderHandler handler(QSize(160, 120), 0, dir.filePath(name));
        EXPECT_TRUE(renderWith(renderer, handler, {scene.light}, geometry()));
        return QImage(dir.filePath(name));
    };
    const QImage shadowed = renderImage(OxLight::ShadowMap, QStringLiteral("shadowed.png"));
    const QImage lit = renderImage(OxLight::None, QStringLiteral("lit.png"));
    expectSceneWithShadow(lit, shadowed);
}

TEST_F(RenderPass, aScriptCancelsALongRenderFromATimer)
{
    DlCallLog::disable();
    OxRenderMgr* manager = oxApp->getRenderMgr();
    auto* renderer = new OxDelightRenderer;
    manager->addRenderer(renderer);
    ASSERT_TRUE(manager->setActiveRenderer(QString::fromLatin1(renderer->metaObject()->className())));
    // A copy, because the options belong to the manager and the rest of the program would keep the
    // expensive settings. They are put back before the first check that could end the test.
    const OxRenderOptions saved = *manager->getRenderOptions();
    // 64 samples for each pixel at 1200 by 900 make the render long enough to be cancelled while
    // it runs.
    manager->getRenderOptions()->setPixelSamples(8.0f, 8.0f);
    // The timer fires at the first events the render lets through.
    QTimer timer;
    timer.setSingleShot(true);
    QScriptEngine* engine = oxApp->getScriptEngine();
    // The engine gets access to the timer but not its ownership, so it won't try to delete an
    // object that lives on the stack.
    engine->globalObject().setProperty(QStringLiteral("timer"), engine->newQObject(&timer));
    const QString image = dir.filePath(QStringLiteral("cancelled.png"));
    // Starting the timer only queues its timeout. The render is the script's last statement, so
    // its return value is the result of the evaluation.
    const QScriptValue result = engine->evaluate(QStringLiteral("timer.timeout.connect(function() { oxApp.cancelProgress(); });\n"
                                                                "timer.start(0);\n"
                                                                "oxApp.getRenderMgr().renderToFile('%1', 1200, 900);\n")
                                                     .arg(image));
    *manager->getRenderOptions() = saved;
    ASSERT_FALSE(engine->hasUncaughtException()) << result.toString().toStdString();
    EXPECT_FALSE(result.toBool());
    // A single-shot timer is inactive once it has fired, which shows that the script's own handler
    // did the cancelling.
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(renderer->isRendering());
}

TEST_F(RenderPass, aHeadlessScriptRendersTheSceneToAnImageFile)
{
    DlCallLog::disable();
    const QString scenePath = dir.filePath(QStringLiteral("shadow.kys"));
    const QString imagePath = dir.filePath(QStringLiteral("headless.png"));
    const QString scriptPath = dir.filePath(QStringLiteral("render.kya"));
    // The script runs in a process of its own and sees nothing of the scene in memory, so the
    // scene has to reach it as a file.
    ASSERT_TRUE(oxScene->saveScene(scenePath)) << oxScene->getLastError().toStdString();
    // The script throws when loading or rendering fails, which shows up below as an exit code
    // other than 0. Both paths are filled in by one call of arg, so a percent sign in the first
    // can't be taken for the second placeholder.
    ASSERT_TRUE(
        oxtest::writeScript(scriptPath, QStringLiteral("if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
                                                       "var camera = Scene.findCamera('Top');\n"
                                                       "if (!oxApp.getRenderMgr().renderToFile('%2', 160, 120, camera))\n"
                                                       "    throw new Error('the render failed');\n")
                                            .arg(scenePath, imagePath)
                                            .toUtf8()));
    // The run gets a data folder inside the temporary one, so it neither reads nor changes the
    // settings of this program.
    const oxtest::ProcessResult result = oxtest::runHeadlessScript(scriptPath, dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();

    // The same view without shadows, rendered here, shows where the ground is lit.
    scene.light->setShadowType(OxLight::None);
    OxDelightRenderer renderer;
    OxImageRenderHandler handler(QSize(160, 120), 0, dir.filePath(QStringLiteral("lit.png")));
    // Rendered at the same 160 by 120 as the script's image, since the two are compared pixel by
    // pixel.
    ASSERT_TRUE(renderWith(renderer, handler, {scene.light}, geometry()));
    expectSceneWithShadow(QImage(dir.filePath(QStringLiteral("lit.png"))), QImage(imagePath));
}

// A RIB written by a headless run names files that outlive the run: its
// converted textures and kept shadow maps lie beside it, not in the run's
// temporary folder. Rendered after the run ended, the ground shows its picture.
TEST_F(RenderPass, anExportedRibRendersWithItsTexturesAfterTheProgramThatWroteItEnded)
{
    DlCallLog::disable();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString picturePath = dir.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(picture.save(picturePath));
    auto* ground = qobject_cast<OxDefaultMaterial*>(scene.plane->getObject()->getCurrentShape()->getMaterial(0));
    ASSERT_TRUE(ground);
    // With a white ground and only blue in the picture, a blue ground in the result can come from
    // nowhere but the picture.
    ground->setDiffuseColor(Qt::white);
    ground->setColorMap(OxImageMgr::sharedImage(picturePath));
    const QString scenePath = dir.filePath(QStringLiteral("painted.kys"));
    // Saved only after the material has been changed, because the other process knows the scene
    // from this file alone.
    ASSERT_TRUE(oxScene->saveScene(scenePath)) << oxScene->getLastError().toStdString();

    // Files written beside the RIB start with its base name: painted.rib goes with
    // painted_blue.tdl for the picture and painted_Key.shd for the key light's shadow map.
    const QString rib = dir.filePath(QStringLiteral("painted.rib"));
    const QString scriptPath = dir.filePath(QStringLiteral("export.kya"));
    ASSERT_TRUE(oxtest::writeScript(
        scriptPath, QStringLiteral("if (Scene.loadScene('%1') != 0) throw new Error(Scene.getLastError());\n"
                                   "DelightOptions.setRenderToRIB(true);\n"
                                   "DelightOptions.setRIBFilename('%2');\n"
                                   "if (!oxApp.getRenderMgr().renderToFile('%3', 160, 120, Scene.findCamera('Top')))\n"
                                   "    throw new Error('the export failed');\n")
                        .arg(scenePath, rib, dir.filePath(QStringLiteral("unused.png")))
                        .toUtf8()));
    const oxtest::ProcessResult exported = oxtest::runHeadlessScript(scriptPath, dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(exported.exitCode, 0) << exported.error.toStdString();

    QFile written(rib);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(written.readAll());
    const QString texture = dir.filePath(QStringLiteral("painted_blue.tdl"));
    // The quotes belong to the search, so the RIB must hold this full path as a whole string and
    // not as a part of another path.
    EXPECT_TRUE(text.contains(QLatin1Char('"') + texture + QLatin1Char('"'))) << text.toStdString();
    EXPECT_TRUE(QFile::exists(texture));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("painted_Key.shd"))));
    EXPECT_TRUE(text.contains(QLatin1Char('"') + dir.filePath(QStringLiteral("painted_Key.shd")) + QLatin1Char('"')));

    QProcess render;
    // The RIB writes render.tiff to the current folder, so the tool is started in the test's own.
    render.setWorkingDirectory(dir.path());
    render.start(OxDelightRenderer::utilityPath(QStringLiteral("renderdl")), {rib});
    // Also false if the tool couldn't be started, so the exit code below is that of a real run.
    ASSERT_TRUE(render.waitForFinished(60000));
    const QString messages = QString::fromLocal8Bit(render.readAllStandardError());
    EXPECT_EQ(render.exitCode(), 0) << messages.toStdString();
    // Checked apart from the exit code, so that a file reported as unreadable fails the test
    // whatever code the tool returns.
    EXPECT_FALSE(messages.contains(QStringLiteral("cannot read"))) << messages.toStdString();
    QImage image;
    std::string error;
    ASSERT_TRUE(TiffImageFile::read(dir.filePath(QStringLiteral("render.tiff")).toStdString(), image, error)) << error;
    // The ground on the lit side, away from the sphere and its shadow.
    const QRgb lit = image.pixel(image.width() * 7 / 8, image.height() / 2);
    // Blue must lead by more than 30, so a ground left white or grey by a texture that wasn't
    // found doesn't pass. At 160 by 120 the pixel read is 140, 60.
    EXPECT_GT(qBlue(lit), qRed(lit) + 30) << qRed(lit) << " " << qGreen(lit) << " " << qBlue(lit);
    EXPECT_GT(qBlue(lit), qGreen(lit) + 30) << qRed(lit) << " " << qGreen(lit) << " " << qBlue(lit);
}

TEST_F(RenderPass, aCancelFromTheProgressEndsALongRenderQuicklyAndTheNextOneSucceeds)
{
    DlCallLog::disable();
    options.setPixelSamples(8.0f, 8.0f);
    OxDelightRenderer renderer;
    FrameHandler handler(QSize(1200, 900), 0, 1);
    // Counted before the render starts, so that a thread left running after the cancel shows up as
    // a difference.
    const int threadsBefore = oxtest::threadCount();
    // Cancel as soon as the render has made progress, however fast the machine.
    QElapsedTimer sinceCancel;
    // The clock doubles as the mark that the cancel was sent: it becomes valid on the first
    // progress above 0, so later progress neither cancels again nor restarts the measurement.
    const QMetaObject::Connection cancelOnProgress = QObject::connect(oxApp, &OxApp::progressChanged, [&](int value, int) {
        if (!sinceCancel.isValid() && value > 0) {
            sinceCancel.start();
            oxApp->cancelProgress();
        }
    });
    EXPECT_FALSE(renderWith(renderer, handler, {scene.light}, geometry()));
    // The function refers to local variables of this test and the application outlives them, so it
    // has to be disconnected before the test ends.
    QObject::disconnect(cancelOnProgress);
    // Proves that the render returned false because of the cancel, not through some failure before
    // any progress was made.
    ASSERT_TRUE(sinceCancel.isValid());
    // In milliseconds, from the cancel until customRender has returned, so winding up the render
    // is included.
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_FALSE(renderer.isRendering());
    // Threads may take a moment to disappear after the render has returned, so the count is given
    // time to settle.
    EXPECT_EQ(oxtest::threadCountSettlingAt(threadsBefore), threadsBefore);
    EXPECT_EQ(renderer.DiGetContext(), nullptr);

    // The same renderer goes on with cheap settings and must deliver pixels again, which shows
    // that the cancel was cleared.
    options.setPixelSamples(1.0f, 1.0f);
    FrameHandler next(QSize(32, 24), 0, 1);
    EXPECT_TRUE(renderWith(renderer, next, {scene.light}, geometry()));
    EXPECT_GT(next.blocks, 0);
}
