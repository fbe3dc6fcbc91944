// The plug-in definition and the renderer's small rules.
#include "oxdelightrenderer.h"

#include "dlcalllog.h"
#include "oxaction.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxdelightoptionsframe.h"
#include "oxdelightrenderscene.h"
#include "oxguid.h"
#include "oxnode.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxquestions.h"
#include "oxrenderhandler.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxtestenvironment.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The entry points a host looks up in the plug-in by their plain C names; declared here so the
// test can call them directly.
extern "C" OxPlugin* getPluginDefinition();
extern "C" unsigned int getSDKVersion();

namespace {

// Supplies only a size and a crop window; the pixels are dropped.
class NullHandler : public OxRenderHandler {
public:
    explicit NullHandler(const QSize& size) : OxRenderHandler(size, 0) {}
    void passData(const OxRenderData&) override {}
};

// Gives the values of the first CropWindow request in the order left, right, top, bottom, or an
// empty list if none was issued. Empty is a valid result here, since some windows must not reach
// the library.
std::vector<float> cropWindowCall()
{
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name == "CropWindow") {
            std::vector<float> values;
            for (const DlArg& arg : request.args)
                values.push_back(arg.floats.at(0));
            return values;
        }
    return {};
}

} // namespace

TEST(DelightPlugin, definitionNamesTheRendererWithItsFactory)
{
    EXPECT_EQ(getSDKVersion(), 0x0300013DU);
    OxPlugin* plugin = getPluginDefinition();
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->getName(), QStringLiteral("3Delight Renderer"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(plugin->getVersion(), 0x01080820UL);
    EXPECT_TRUE(plugin->getDescription().contains(
        QStringLiteral(" is a fast RenderMan&reg;-compliant renderer designed to produce photorealistic images.")));
    // Fatal, because the next line fetches the factory at index 0.
    ASSERT_EQ(plugin->getNumClassFactories(), 1);
    OxClassFactory* factory = plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QStringLiteral("OxDelightRenderer"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("958C301B-DCB3-4cf6-8DF3-BA4A25CC2A93")));
}

TEST(DelightRenderer, namesItsToolsAndFilters)
{
    OxDelightRenderer renderer;
    EXPECT_EQ(renderer.getName(), QStringLiteral("3Delight"));
    EXPECT_EQ(renderer.getShaderExtension(), QStringLiteral("sdl"));
    EXPECT_EQ(renderer.getShaderCompilerPath(), oxApp->getUtilitiesPath() + QStringLiteral("/shaderdl"));
    EXPECT_EQ(renderer.getTextureUtilityPath(), oxApp->getUtilitiesPath() + QStringLiteral("/tdlmake"));
    // Indexes 0 to 4 each have their filter; 7 and -1 stand for values outside the range, which
    // fall back to the sinc filter.
    const struct {
        int index;
        OxDiFilterFunc filter;
    } filters[] = {{0, DiBoxFilter},  {1, DiTriangleFilter}, {2, DiCatmullRomFilter}, {3, DiGaussianFilter},
                   {4, DiSincFilter}, {7, DiSincFilter},     {-1, DiSincFilter}};
    for (const auto& f : filters)
        EXPECT_EQ(renderer.getPixelFilterFunction(f.index), f.filter) << f.index;
    // The caller owns the frame it gets, so the test has to delete it.
    std::unique_ptr<OxOptionsFrame> frame(renderer.getOptionsFrame());
    ASSERT_TRUE(qobject_cast<OxDelightOptionsFrame*>(frame.get()));
    EXPECT_EQ(frame->getLabel(), QStringLiteral("3Delight"));
}

TEST(DelightRenderer, cropWindowsFollowTheirRules)
{
    // The image is 200 by 100. The last column and row of a window are divided as they stand, 99 /
    // 200 = 0.495 and 44 / 100 = 0.44, but a window that reaches the image's last row gives 1, not
    // 0.99. One that starts at -10 is moved to 0 with its width of 100 kept, so it ends at 99
    // again; one that runs past the right edge is cut to 1. A right or bottom edge before its
    // opposite makes the window empty.
    const struct {
        QRect crop;
        std::vector<float> expected; // empty: no crop window issued
    } cases[] = {
        {QRect(QPoint(0, 0), QPoint(99, 99)), {0.0f, 0.495f, 0.0f, 1.0f}},
        {QRect(QPoint(0, 0), QPoint(99, 44)), {0.0f, 0.495f, 0.0f, 0.44f}},
        {QRect(QPoint(-10, 0), QPoint(89, 44)), {0.0f, 0.495f, 0.0f, 0.44f}},
        {QRect(QPoint(150, 10), QPoint(249, 44)), {0.75f, 1.0f, 0.1f, 0.44f}},
        {QRect(QPoint(10, 10), QPoint(9, 44)), {}},
        {QRect(QPoint(10, 10), QPoint(40, 9)), {}},
    };
    OxDelightRenderer renderer;
    DlCallLog::enable();
    for (const auto& c : cases) {
        DlCallLog::clear();
        NullHandler handler(QSize(200, 100));
        handler.setCropWindow(c.crop);
        renderer.setCropWindow(&handler);
        const std::vector<float> issued = cropWindowCall();
        // Fatal, so that the loop below can't index past either list.
        ASSERT_EQ(issued.size(), c.expected.size());
        for (size_t i = 0; i < issued.size(); ++i)
            EXPECT_NEAR(issued[i], c.expected[i], 1e-6f) << "value " << i;
    }
    DlCallLog::disable();
}

// Higher priorities come first, and nodes of equal priority keep their order: B and C share 3 and
// stay as they were, then D with 2 and A with 1.
TEST(DelightRenderer, nodesAreEmittedByPriorityKeepingSceneOrderForTies)
{
    const struct {
        const char* name;
        int priority;
    } scene[] = {{"A", 1}, {"B", 3}, {"C", 3}, {"D", 2}};
    // Owns the nodes; the lists below hold plain pointers and must not outlive it.
    std::vector<std::unique_ptr<OxNode>> owned;
    QList<OxNode*> nodes;
    for (const auto& s : scene) {
        owned.push_back(std::make_unique<OxNode>());
        owned.back()->setObjectName(QLatin1String(s.name));
        owned.back()->setRenderPriority(s.priority);
        nodes.append(owned.back().get());
    }
    QListIterator<OxNode*> iterator(nodes);
    QList<OxNode*> ordered;
    OxDelightRenderer::sortedNodes(iterator, ordered);
    QStringList names;
    for (OxNode* node : ordered)
        names << node->objectName();
    EXPECT_EQ(names, QStringList({"B", "C", "D", "A"}));
}

// The limit is 536870912 bytes, which is 512 * 1024 * 1024. Exactly that much passes without a
// question; one byte less asks.
TEST(DelightRenderer, lowTemporarySpaceAsksWhetherToGoOn)
{
    const struct {
        qint64 free;
        int answer; // the chosen button, "Contin&ue" 0 or "&Cancel" 1; -1: no answer queued
        bool goesOn;
    } cases[] = {
        {536870912, -1, true},
        {536870911, 0, true},
        {536870911, 1, false},
        {0, -1, false}, // unanswered, the default is to cancel
    };
    OxDelightRenderer renderer;
    for (const auto& c : cases) {
        OxQuestions::reset();
        // With nothing queued the question, if it comes, gets its default answer.
        if (c.answer >= 0)
            OxQuestions::queueChoice(c.answer);
        EXPECT_EQ(renderer.checkDiskSpace(c.free), c.goesOn) << c.free;
        const int asked = c.free < 536870912 ? 1 : 0;
        // Fatal, because the text of the first question is read next. It also shows that enough
        // space asks nothing.
        ASSERT_EQ(OxQuestions::askedQuestions().size(), asked) << c.free;
        if (asked)
            EXPECT_TRUE(OxQuestions::askedQuestions().first().startsWith(
                QStringLiteral("Low Disk Space: Your disk space is getting low! You may not have enough\n")));
    }
    OxQuestions::reset();
}

TEST(DelightRenderer, theRenderActionRendersTheSceneIntoTheFileTheUserNames)
{
    QTemporaryDir folder;
    oxtest::buildShadowScene(*oxScene);
    auto* renderer = new OxDelightRenderer;
    oxApp->getRenderMgr()->addRenderer(renderer);
    // The active renderer is chosen by its class name, not by the name shown to the user.
    ASSERT_TRUE(oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer")));
    std::unique_ptr<QObject> object(oxApp->createInstance(QStringLiteral("OxRenderAction")));
    auto* action = qobject_cast<OxAction*>(object.get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getDefaultMenuPath(), QStringLiteral("Render"));

    OxQuestions::reset();
    // The answers are queued before the action runs, since it asks for the file while executing.
    OxQuestions::queueCancel();
    action->executeAction(); // the user cancels the file question: nothing is rendered
    const QString image = folder.filePath(QStringLiteral("scene.png"));
    OxRenderOptions* options = oxApp->getRenderMgr()->getRenderOptions();
    // The render options belong to the manager and are shared by the whole program, so the old
    // size is kept and put back after the render.
    const QSize before = options->getImageSize();
    options->setImageSize(QSize(200, 150));
    OxQuestions::queueFile(image);
    action->executeAction();
    options->setImageSize(before);
    // Both the cancel and the file name have been used up, so the action asked once on each run.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    const QImage rendered(image);
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(rendered.size(), QSize(200, 150)) << "the size of the render options";
    OxQuestions::reset();
}
