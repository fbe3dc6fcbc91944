// The scripted renderer's frame loop: frames, status lines, scene time,
// render order and failing render scripts.
#include "oxscriptedrenderer.h"

#include "oxapp.h"
#include "oximagerenderhandler.h"
#include "oxnode.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscene.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Records the frames it is given and whether each was abandoned.
class FrameHandler : public OxImageRenderHandler {
public:
    FrameHandler(int startTime, int frames) : OxImageRenderHandler(QSize(16, 16), startTime, QString()) { setNumFrames(frames); }
    void beginFrame(int index) override
    {
        begun.push_back(index);
        OxImageRenderHandler::beginFrame(index);
    }
    void finishFrame() override { abandoned.push_back(isFrameAbandoned()); }
    std::vector<int> begun;
    std::vector<bool> abandoned;
};

class StatusLines {
public:
    StatusLines()
    {
        m_connection = QObject::connect(oxApp, &OxApp::statusLineChanged, [this](const QString& text) { lines << text; });
    }
    ~StatusLines() { QObject::disconnect(m_connection); }
    QStringList lines;

private:
    QMetaObject::Connection m_connection;
};

class ScriptedFrameLoop : public ::testing::Test {
protected:
    bool render(FrameHandler& handler, QList<OxNode*> nodes = {})
    {
        QList<OxLight*> lights;
        return renderer.customRender(&handler, nullptr, lights, nodes, *oxApp->getRenderMgr()->getRenderOptions());
    }
    OxScriptedRenderer renderer;
};

TEST_F(ScriptedFrameLoop, anEmptyScriptRunsEveryFrameAndRestoresTheTime)
{
    const int step = oxScene->getTimeStep();
    oxScene->setTime(7 * step);
    struct Case {
        const char* label;
        int frames;
        QStringList status;
    };
    const std::vector<Case> cases = {
        {"three frames from frame 4", 3, {"Rendering frame 4", "Rendering frame 5", "Rendering frame 6", "Finished Rendering"}},
        {"one frame is an image", 1, {"Rendering image", "Finished Rendering"}},
        {"no frames", 0, {"Finished Rendering"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FrameHandler handler(4 * step, c.frames);
        StatusLines status;
        EXPECT_TRUE(render(handler));
        EXPECT_EQ(status.lines, c.status);
        EXPECT_EQ(int(handler.begun.size()), c.frames);
        EXPECT_EQ(handler.abandoned, std::vector<bool>(size_t(c.frames), false));
        EXPECT_EQ(oxScene->getTime(), 7 * step);
        EXPECT_FALSE(renderer.isRendering());
    }
}

TEST_F(ScriptedFrameLoop, nodesRenderByPriorityHighestFirstAndStably)
{
    std::vector<std::unique_ptr<OxNode>> owned;
    QList<OxNode*> nodes;
    for (int priority : {1, 3, 3, 2}) {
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
    EXPECT_EQ(order, QStringList({"p3-1", "p3-2", "p2-3", "p1-0"}));
}

TEST_F(ScriptedFrameLoop, aFailingScriptStopsTheRenderAndAbandonsItsFrame)
{
    QTemporaryDir dir;
    const QString throwing = dir.filePath(QStringLiteral("throws.js"));
    {
        QFile file(throwing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("throw new Error('no scene');\n");
    }
    struct Case {
        const char* label;
        QString script;
    };
    const std::vector<Case> cases = {
        {"missing script", dir.filePath(QStringLiteral("missing.js"))},
        {"throwing script", throwing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        renderer.setRenderScript(c.script);
        FrameHandler handler(0, 3);
        EXPECT_FALSE(render(handler));
        EXPECT_EQ(handler.begun, std::vector<int>({0}));
        EXPECT_EQ(handler.abandoned, std::vector<bool>({true}));
    }
}

// A node that renders as a unit sphere at the origin.
class SphereNode : public OxNode {
public:
    void render(const OxRenderSettings& settings) override
    {
        settings.getRenderer()->DiSphereV(1.0f, -1.0f, 1.0f, 360.0f, 0, nullptr, nullptr);
    }
};

TEST_F(ScriptedFrameLoop, aRenderScriptRendersItsNodesIntoTheHandler)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sphere.js"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Renderer.riBegin('');\n"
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
    }
    renderer.setRenderScript(path);
    SphereNode sphere;
    FrameHandler handler(0, 1);
    ASSERT_TRUE(render(handler, {&sphere}));
    EXPECT_EQ(handler.abandoned, std::vector<bool>({false}));
    const QImage& image = handler.getImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    // The sphere's silhouette: lit in the middle, nothing in the corners.
    EXPECT_GT(qGray(image.pixel(8, 8)), 200);
    EXPECT_EQ(qGray(image.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(image.pixel(15, 15)), 0);
}

} // namespace
