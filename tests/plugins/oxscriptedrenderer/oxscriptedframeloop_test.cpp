// The scripted renderer's frame loop: frames, status lines, scene time,
// render order and failing render scripts.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oximagerenderhandler.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxwrappedrendersupportscript.h"

#include <QImage>
#include <QScriptEngine>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Records the frames it is given and whether each was abandoned.
class FrameHandler : public OxImageRenderHandler {
public:
    // The start time is in scene time units, not a frame number. With a start of 4 * step and
    // three frames, the status lines count frames 4 to 6, while begun holds indices that start at
    // 0.
    FrameHandler(int startTime, int frames) : OxImageRenderHandler(QSize(16, 16), startTime, QString()) { setNumFrames(frames); }
    void beginFrame(int index) override
    {
        begun.push_back(index);
        OxImageRenderHandler::beginFrame(index);
    }
    // Reads the flag while the frame is being finished and does not call the base class, so
    // abandoned gets one entry for each finished frame, in frame order.
    void finishFrame() override { abandoned.push_back(isFrameAbandoned()); }
    std::vector<int> begun;
    std::vector<bool> abandoned;
};

// Collects the application's status texts, in the order they are emitted, for as long as the
// object lives.
class StatusLines {
public:
    StatusLines()
    {
        // The lambda captures this and the connection has no receiver object to end it, so it has
        // to be kept and cut by hand. Otherwise a later status line would write into a destroyed
        // list.
        m_connection = QObject::connect(oxApp, &OxApp::statusLineChanged, [this](const QString& text) { lines << text; });
    }
    ~StatusLines() { QObject::disconnect(m_connection); }
    QStringList lines;

private:
    QMetaObject::Connection m_connection;
};

// Each test gets a new renderer and folder, so a render script set in one test does not reach the
// next. The scene, the script engine and the render options belong to the application and are
// shared, so tests that change them must allow for that.
class ScriptedFrameLoop : public ::testing::Test {
protected:
    QString writeScript(const QString& name, const QByteArray& code) { return m_folder.write(name, code); }
    // Renders without a camera or lights, and passes the render manager's own options object
    // rather than a copy made here. Scripts that change the options therefore change them for the
    // whole program.
    bool render(FrameHandler& handler, QList<OxNode*> nodes = {})
    {
        QList<OxLight*> lights;
        return renderer.customRender(&handler, nullptr, lights, nodes, *oxApp->getRenderMgr()->getRenderOptions());
    }
    OxScriptedRenderer renderer;
    OxTestFolder m_folder;
};

TEST_F(ScriptedFrameLoop, anEmptyScriptRunsEveryFrameAndRestoresTheTime)
{
    const int step = oxScene->getTimeStep();
    // Time 7 * step is none of the times of the rendered frames 4, 5 and 6, so a scene left at one
    // of them fails the getTime check below.
    oxScene->setTime(7 * step);
    struct Case {
        const char* label;
        int frames;
        QStringList status;
    };
    // A single frame is announced as an image, without its number. With no frames there is still
    // the closing line, and customRender still returns true.
    const std::vector<Case> cases = {
        {"three frames from frame 4", 3, {"Rendering frame 4", "Rendering frame 5", "Rendering frame 6", "Finished Rendering"}},
        {"one frame is an image", 1, {"Rendering image", "Finished Rendering"}},
        {"no frames", 0, {"Finished Rendering"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FrameHandler handler(4 * step, c.frames);
        // Made inside the loop, so each case starts with an empty list and the previous case's
        // connection is already gone.
        StatusLines status;
        EXPECT_TRUE(render(handler));
        EXPECT_EQ(status.lines, c.status);
        EXPECT_EQ(int(handler.begun.size()), c.frames);
        // Comparing whole vectors checks two things: finishFrame ran once per frame, and no frame
        // was flagged. With no frames both sides are empty.
        EXPECT_EQ(handler.abandoned, std::vector<bool>(size_t(c.frames), false));
        EXPECT_EQ(oxScene->getTime(), 7 * step);
        EXPECT_FALSE(renderer.isRendering());
    }
}

TEST_F(ScriptedFrameLoop, nodesRenderByPriorityHighestFirstAndStably)
{
    // Owns the nodes, while the list passed to the renderer holds plain pointers. The nodes must
    // stay alive after the render, because their names are read back through getNode.
    std::vector<std::unique_ptr<OxNode>> owned;
    QList<OxNode*> nodes;
    for (int priority : {1, 3, 3, 2}) {
        // The number after the dash is the size before the push, so it is the node's place in the
        // input: p1-0, p3-1, p3-2, p2-3.
        owned.push_back(std::make_unique<OxNode>(QStringLiteral("p%1-%2").arg(priority).arg(owned.size())));
        owned.back()->setRenderPriority(priority);
        nodes << owned.back().get();
    }
    FrameHandler handler(0, 1);
    ASSERT_TRUE(render(handler, nodes));
    ASSERT_EQ(renderer.getNodeCount(), 4);
    QStringList order;
    for (int i = 0; i < renderer.getNodeCount(); ++i)
        order << renderer.getNode(i)->objectName();
    // The two nodes of priority 3 keep their input order, p3-1 before p3-2. An unstable sort could
    // swap them.
    EXPECT_EQ(order, QStringList({"p3-1", "p3-2", "p2-3", "p1-0"}));
}

TEST_F(ScriptedFrameLoop, aFailingScriptStopsTheRenderAndAbandonsItsFrame)
{
    const QString throwing = writeScript(QStringLiteral("throws.js"), "throw new Error('no scene');\n");
    struct Case {
        const char* label;
        QString script;
    };
    const std::vector<Case> cases = {
        {"missing script", m_folder.filePath(QStringLiteral("missing.js"))},
        {"throwing script", throwing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        renderer.setRenderScript(c.script);
        // Three frames are requested so that stopping can be told from finishing: begun holds just
        // index 0, and the two later frames never start.
        FrameHandler handler(0, 3);
        EXPECT_FALSE(render(handler));
        EXPECT_EQ(handler.begun, std::vector<int>({0}));
        // The failed frame is still finished, which is how the handler learns that it was
        // abandoned.
        EXPECT_EQ(handler.abandoned, std::vector<bool>({true}));
    }
}

// A node that renders as a unit sphere at the origin.
class SphereNode : public OxNode {
public:
    void render(const OxRenderSettings& settings) override
    {
        // Radius 1, z from -1 to 1 and a sweep of 360 degrees give the full sphere. The parameter
        // count is 0, so the token and value arrays may be null.
        settings.getRenderer()->DiSphereV(1.0f, -1.0f, 1.0f, 360.0f, 0, nullptr, nullptr);
    }
};

TEST_F(ScriptedFrameLoop, aRenderScriptRendersItsNodesIntoTheHandler)
{
    // The numbers fix the silhouette. A unit sphere 5 units away has a half angle of about 11.5
    // degrees, and half the field of view is 20 degrees. The ratio of their tangents is 0.204 /
    // 0.364, or 0.56, so the disc has a radius of about 4.5 pixels in a 16 pixel image. Pixel (8,
    // 8) lies well inside it, and the corners, over 10 pixels from the centre, lie outside.
    const QString path = writeScript(QStringLiteral("sphere.js"), "Renderer.riBegin('');\n"
                                                                  "Renderer.riFormat(16, 16, 1);\n"
                                                                  "Renderer.doDefaultDisplay();\n"
                                                                  "Renderer.riProjection('perspective', ['fov'], [40]);\n"
                                                                  "Renderer.riTranslate(0, 0, 5);\n"
                                                                  "Renderer.riWorldBegin();\n"
                                                                  "Renderer.riSurface('constant', [], []);\n"
                                                                  "var nodes = Renderer.getNodesToRender();\n"
                                                                  "for (var i = 0; i < nodes.length; ++i)\n"
                                                                  "    Renderer.renderNode(nodes[i]);\n"
                                                                  "Renderer.riEndWorld('Rendering sphere');\n");
    renderer.setRenderScript(path);
    SphereNode sphere;
    FrameHandler handler(0, 1);
    ASSERT_TRUE(render(handler, {&sphere}));
    EXPECT_EQ(handler.abandoned, std::vector<bool>({false}));
    const QImage& image = handler.getImage();
    // Stops the test on a wrong size, since the pixel reads below need coordinates inside the
    // image.
    ASSERT_EQ(image.size(), QSize(16, 16));
    // The sphere's silhouette: lit in the middle, nothing in the corners.
    EXPECT_GT(qGray(image.pixel(8, 8)), 200);
    EXPECT_EQ(qGray(image.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(image.pixel(15, 15)), 0);
}

TEST_F(ScriptedFrameLoop, aScriptFailingInsideTheWorldIsReportedAndItsWorldRenderedOut)
{
    // The error comes after riWorldBegin and after the sphere is emitted, but before any
    // riEndWorld, so the script leaves its world open. Throwing from within emit gives the stack
    // two levels to report.
    const QString path = writeScript(QStringLiteral("late.kya"), "function emit() {\n"
                                                                 "    Renderer.riBegin('');\n"
                                                                 "    Renderer.riFormat(16, 16, 1);\n"
                                                                 "    Renderer.doDefaultDisplay();\n"
                                                                 "    Renderer.riProjection('perspective', ['fov'], [40]);\n"
                                                                 "    Renderer.riTranslate(0, 0, 5);\n"
                                                                 "    Renderer.riWorldBegin();\n"
                                                                 "    Renderer.riSurface('constant', [], []);\n"
                                                                 "    Renderer.renderNode(Renderer.getNode(0));\n"
                                                                 "    throw new Error('late failure');\n"
                                                                 "}\n"
                                                                 "emit();\n");
    renderer.setRenderScript(path);
    SphereNode sphere;
    FrameHandler handler(0, 1);
    const int time = oxScene->getTime();
    // Made just before the render, so that the count of one below covers this render's warnings
    // and not those of the setup.
    oxtest::WarningCatcher catcher;
    EXPECT_FALSE(render(handler, {&sphere}));
    EXPECT_EQ(oxScene->getTime(), time);
    ASSERT_EQ(catcher.warnings().size(), 1) << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    const QString warning = catcher.warnings()[0];
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Error executing render script %1:\nError: late failure\n").arg(path)))
        << warning.toStdString();
    // The stack: the function that threw, then the script's top level.
    EXPECT_TRUE(warning.contains(QStringLiteral("emit()"))) << warning.toStdString();
    // The path is expected once in the heading and once for each of the two stack levels, emit and
    // the top level.
    EXPECT_GE(warning.count(path), 3) << warning.toStdString();
    // The open world was rendered out into the handler.
    EXPECT_GT(qGray(handler.getImage().pixel(8, 8)), 200);
}

TEST_F(ScriptedFrameLoop, renderOptionsAreTheRenderManagersOwn)
{
    const QString path =
        writeScript(QStringLiteral("options.kya"),
                    "RenderOptions.setShadingRate(RenderOptions.getShadingRate() * 2);\n"
                    "var globalsSeen = [typeof Renderer, typeof Camera, typeof BackDrop, typeof RenderOptions].join(' ');\n");
    renderer.setRenderScript(path);
    OxRenderOptions* options = oxApp->getRenderMgr()->getRenderOptions();
    // Kept to compare with and to put back afterwards, because the options object outlives this
    // test.
    const float rate = options->getShadingRate();
    FrameHandler handler(0, 1);
    ASSERT_TRUE(render(handler));
    EXPECT_FLOAT_EQ(options->getShadingRate(), rate * 2);
    options->setShadingRate(rate);
    // No camera was given: no "Camera".
    EXPECT_EQ(oxApp->getScriptEngine()->evaluate(QStringLiteral("globalsSeen")).toString(),
              QStringLiteral("object undefined object object"));
    // The global is gone after the render, while globalsSeen, which the script declared itself,
    // could still be read.
    EXPECT_EQ(oxApp->getScriptEngine()->evaluate(QStringLiteral("typeof RenderOptions")).toString(), QStringLiteral("undefined"));
}

TEST(ScriptedSupportScript, definesOnlyObjectsThatExistAndPutsEveryGlobalBack)
{
    OxScriptedRenderer renderer;
    QScriptEngine* engine = oxApp->getScriptEngine();
    // Gives the name a value beforehand, so that restoring a global can be told from merely
    // deleting it.
    engine->evaluate(QStringLiteral("var LightName = 'before';"));
    {
        // The inner block ends the script object's life before the globals are checked. The names
        // it added must be back to their earlier state by then.
        OxWrappedRenderSupportScript script(&renderer);
        script.addObject(QStringLiteral("Renderer"), &renderer);
        // A null object must leave the name undefined. Had it been defined as null, typeof would
        // give "object" in the script.
        script.addObject(QStringLiteral("BackDrop"), nullptr);
        script.addVariant(QStringLiteral("LightName"), QStringLiteral("Spot1"));
        script.setCode(
            QStringLiteral("var seen = [typeof Renderer, typeof BackDrop, LightName,\n"
                           "            DiRenderer > 0, DiStopFunction > 0, DiBufferFunction > 0, DiRenderProgress > 0];"));
        ASSERT_TRUE(script.execute());
    }
    EXPECT_EQ(engine->evaluate(QStringLiteral("seen.join(' ')")).toString(),
              QStringLiteral("object undefined Spot1 true true true true"));
    // LightName existed before and gets its old value back. Renderer and DiRenderer did not exist
    // before, so they become undefined again.
    EXPECT_EQ(engine->evaluate(QStringLiteral("LightName + ' ' + typeof Renderer + ' ' + typeof DiRenderer")).toString(),
              QStringLiteral("before undefined undefined"));
}

} // namespace
