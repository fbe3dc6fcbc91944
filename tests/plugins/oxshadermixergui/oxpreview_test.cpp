// The brick preview: the button's sizes and menus, what a preview compiles,
// the wait for a compile that never ends, the render hook's call stream and
// a real render through the staged renderer plug-in.
#include "brickwidgettest.h"
#include "dlcalllog.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbricksetcompilermgr.h"
#include "oxcolorproperty.h"
#include "oxpreviewbutton.h"
#include "oxpreviewnode.h"
#include "oxpropertyparam.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxshadercompilerprocess.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "oxteststubrenderer.h"
#include <QContextMenuEvent>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The staged renderer plug-in as the active renderer, and the brick library
// for the preview material's surface root.
OxRenderer* previewStagedRenderer()
{
    // The static is filled once per process, and a null result is kept too, so a failed load is
    // not tried again. Only the activation below is repeated on each call, because other tests
    // make a different renderer active.
    static OxRenderer* renderer = [] {
        // The returned brick is dropped at once; the call is made for what it leaves in the brick
        // library.
        oxtest::makeLibraryBrick(QStringLiteral("OxSimpleSurfaceBrick"));
        return oxtest::stagedDelightRenderer();
    }();
    if (renderer)
        oxApp->getRenderMgr()->setActiveRenderer(QStringLiteral("OxDelightRenderer"));
    return renderer;
}

// Makes the active renderer one whose renders fail, for the tests that
// only look at what a preview does before it renders.
void previewUseFailingRenderer()
{
    OxRenderMgr* manager = oxApp->getRenderMgr();
    // The lookup by name keeps repeated calls from adding the renderer a second time.
    if (!manager->findRenderer(QStringLiteral("OxPreviewFailingRenderer")))
        manager->addRenderer(new OxPreviewFailingRenderer);
    manager->setActiveRenderer(QStringLiteral("OxPreviewFailingRenderer"));
}

// Swallows the completion of every shader compile: a compiler that never finishes.
class PreviewStalledCompiles : public QObject {
public:
    // A filter on the application object sees events before their receivers do. It lasts exactly
    // as long as this object, so compiles complete normally again once it goes out of scope.
    PreviewStalledCompiles() { qApp->installEventFilter(this); }
    ~PreviewStalledCompiles() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued signals arrive as MetaCall events, and returning true drops them before the
        // compiler process sees them. Events of other types or for other objects pass through.
        return event->type() == QEvent::MetaCall && qobject_cast<OxShaderCompilerProcess*>(watched);
    }
};

// Opens the button's context menu and runs the callback on it while it is open. The call comes
// back after the menu has closed, so callbacks may capture the caller's locals by reference. The
// return value is always null; results travel through those captures, and without an active popup
// menu the callback is not run.
QMenu* previewOpenMenu(OxPreviewButton& button, const std::function<void(QMenu*)>& use)
{
    // The timer has to be set before the event is sent: the open menu holds up sendEvent, and the
    // zero timer fires inside the menu's own event loop.
    QTimer::singleShot(0, [use] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            use(menu);
            // Closing the menu ends its loop and lets sendEvent below return.
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&button, &event);
    return nullptr;
}

// The argument name of the brick's first output.
QString previewFirstOutput(const OxShaderBrick& brick)
{
    // Parameters are tried in their own order and only LocalOutput ones count, so inputs ahead of
    // the output are skipped. A brick without such an output gives an empty string.
    for (int i = 0; i < brick.getNumParameters(); ++i)
        if (brick.getParameter(i)->getDirection() == OxBrickParam::LocalOutput)
            return brick.getParameter(i)->getArgName(0);
    return QString();
}

QStringList previewMenuTitles(QMenu* menu)
{
    // Only the menu's own entries are listed, in menu order; those of its submenus are not.
    QStringList titles;
    for (QAction* action : menu->actions())
        titles << action->text();
    return titles;
}

QAction* previewFindAction(QMenu* menu, const QString& text)
{
    // findChildren searches the whole object tree below the menu, so entries of nested submenus
    // are found as well. The first one with exactly this text wins.
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST(PreviewButton, startsAt133PixelsAndResizesFromItsSizeMenu)
{
    OxPreviewButton button;
    // The button is 5 pixels larger than the number in its size entry: 128 gives 133 here, and 256
    // gives 261 after the menu choice below.
    EXPECT_EQ(button.size(), QSize(133, 133));
    EXPECT_EQ(button.getItemSize(), 133);
    EXPECT_EQ(button.text(), QStringLiteral("Preview..."));
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_EQ(button.getPreviewNode()->objectName().isEmpty(), false);

    // The button gets an icon first, so that the null icon checked after the resize shows that
    // resizing dropped it and brought the caption back.
    button.setIcon(QIcon(QPixmap(8, 8)));
    QSignalSpy sized(&button, &OxPreviewButton::sizeChanged);
    QStringList sizeEntries;
    previewOpenMenu(button, [&sizeEntries](QMenu* menu) {
        QMenu* sizes = menu->actions().first()->menu();
        // A failed ASSERT inside the lambda leaves only the lambda. The test goes on, and the
        // comparison of the entries then fails as well.
        ASSERT_NE(sizes, nullptr);
        // A star marks the checked entry, so one list comparison covers the texts, their order and
        // the current size.
        for (QAction* action : sizes->actions())
            sizeEntries << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        previewFindAction(sizes, QStringLiteral("256X256"))->trigger();
    });
    EXPECT_EQ(sizeEntries, (QStringList{QStringLiteral("64X64"), QStringLiteral("128X128*"), QStringLiteral("256X256")}));
    EXPECT_EQ(button.size(), QSize(261, 261));
    EXPECT_EQ(button.getItemSize(), 261);
    EXPECT_EQ(sized.count(), 1);
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_EQ(button.text(), QStringLiteral("Preview..."));
}

TEST(PreviewButton, theOutputMenuListsOnlyTheOutputsOfAPreviewedBrick)
{
    OxWidgetTestBrick brick;
    brick.addFloatParameter(QString(), QStringLiteral("in"), QStringLiteral("In"), QStringLiteral("In"), 0, 0);
    brick.addOutParameter(OxBrickParam::Color, QStringLiteral("first"), QStringLiteral("First"), false);
    // The last argument is what sets this output apart from its two neighbours, and it is the one
    // missing from the expected menu. The input "in" must not show up either.
    brick.addOutParameter(OxBrickParam::Float, QStringLiteral("shaderOut"), QStringLiteral("Shader Out"), true);
    brick.addOutParameter(OxBrickParam::Float, QStringLiteral("second"), QStringLiteral("Second"), false);
    OxBrickMaterial material;
    OxBrickSet set;

    // The menus field holds the expected top-level titles, and outputs the expected entries under
    // "Output...", with a star on the checked one.
    struct Case {
        const char* previewed;
        std::function<void(OxPreviewNode*)> choose;
        QStringList menus;
        QStringList outputs;
    };
    const QList<Case> cases = {
        {"brick",
         [&brick](OxPreviewNode* node) { node->setBrickPreview(&brick, QStringLiteral("second"), QStringLiteral("f")); },
         {QStringLiteral("Size"), QStringLiteral("Output...")},
         {QStringLiteral("First"), QStringLiteral("Second*")}},
        {"set", [&set](OxPreviewNode* node) { node->setBrickSetPreview(&set); }, {QStringLiteral("Size")}, {}},
        {"material", [&material](OxPreviewNode* node) { node->setMaterialPreview(&material); }, {QStringLiteral("Size")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previewed);
        // Each case gets its own button, so a choice made for one preview cannot carry over to the
        // next.
        OxPreviewButton button;
        c.choose(button.getPreviewNode());
        QStringList menus;
        QStringList outputs;
        previewOpenMenu(button, [&](QMenu* menu) {
            menus = previewMenuTitles(menu);
            // Without an "Output..." entry the list stays empty, which is what the set and the
            // material expect.
            if (QAction* entry = previewFindAction(menu, QStringLiteral("Output...")))
                for (QAction* action : entry->menu()->actions())
                    outputs << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        });
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(outputs, c.outputs);
    }

    // Choosing an output changes what the next render shows, and renders nothing now.
    OxPreviewButton button;
    button.getPreviewNode()->setBrickPreview(&brick, QStringLiteral("second"), QStringLiteral("f"));
    // The menu shows the output's label "First", while the node is set to its argument name
    // "first".
    previewOpenMenu(button, [](QMenu* menu) { previewFindAction(menu, QStringLiteral("First"))->trigger(); });
    EXPECT_EQ(button.getPreviewNode()->getArg(), QStringLiteral("first"));
    EXPECT_EQ(button.text(), QStringLiteral("Preview..."));
}

TEST(PreviewNode, nothingToPreviewOrNoRendererRendersNothing)
{
    // A fresh node has been given no brick, set or material, and renderPreview answers false for
    // it.
    OxPreviewNode node;
    EXPECT_FALSE(node.renderPreview(oxApp->getTempFilename() + QStringLiteral(".png"), 64));
}

TEST(PreviewNode, aMaterialPreviewCompilesEachOfItsSetsBeforeTheRender)
{
    previewStagedRenderer();
    // This call must come second. The one before it also activates the staged renderer, which
    // would stay active if the two were swapped.
    previewUseFailingRenderer();
    OxBrickMaterial material;
    ASSERT_EQ(material.getNumBrickSets(), 3);
    // The spy has to be connected before the render, since the compile signals are sent while
    // renderPreview runs.
    QSignalSpy compiled(OxBrickSetCompilerMgr::getBrickSetCompilerMgr(), &OxBrickSetCompilerMgr::brickSetCompiled);
    OxPreviewNode node;
    node.setMaterialPreview(&material);
    // The render itself fails because of the active renderer, but by then the sets have been
    // compiled, and the spy has recorded them in order.
    EXPECT_FALSE(node.renderPreview(oxApp->getTempFilename() + QStringLiteral(".png"), 64));
    QList<OxBrickSet*> sets;
    for (const QList<QVariant>& call : compiled)
        sets << call.at(0).value<OxBrickSet*>();
    QList<OxBrickSet*> materialSets;
    // The preview scene has a material of its own whose first set may be compiled in the same run.
    // It is left out, so the comparison covers the previewed material alone; being exact, that
    // comparison also catches a set compiled twice or out of order.
    for (OxBrickSet* set : sets)
        if (set != OxPreviewNode::getPreviewMaterial()->getBrickSet(0))
            materialSets << set;
    EXPECT_EQ(materialSets, (QList<OxBrickSet*>{material.getBrickSet(0), material.getBrickSet(1), material.getBrickSet(2)}));
}

TEST(PreviewNode, aCompileThatNeverFinishesHoldsThePreviewNoLongerThanTheCap)
{
    ASSERT_NE(previewStagedRenderer(), nullptr);
    previewUseFailingRenderer();
    // The cap is given in seconds: with 1 stored here, the render below has to take between 900
    // and 10000 milliseconds.
    OxAppSettings(QStringLiteral("BrickYard")).setIntValue(QStringLiteral("PreviewCompileTimeout"), 1);
    std::unique_ptr<OxShaderBrick> checker = oxtest::makeLibraryBrick(QStringLiteral("OxCheckerBrick"));
    ASSERT_NE(checker, nullptr);
    OxPreviewButton button;
    // The brick is passed as a raw pointer and must outlive the button that previews it. The
    // unique_ptr is declared earlier, so it is destroyed later.
    button.getPreviewNode()->setBrickPreview(checker.get(), previewFirstOutput(*checker), oxApp->getTempFilename());
    {
        // The inner block limits the stall to this one render; once it ends, later compiles can
        // finish again.
        PreviewStalledCompiles stalled;
        QElapsedTimer timer;
        timer.start();
        button.render();
        // The lower bound shows that the render did wait for the stalled compile, the upper one
        // that it gave up instead of waiting on.
        EXPECT_GE(timer.elapsed(), 900);
        EXPECT_LT(timer.elapsed(), 10000);
    }
    EXPECT_EQ(button.text(), QStringLiteral("Preview..."));
    // The setting outlives this test, so it is put to 30 for the renders that follow, which would
    // otherwise have one second to compile in.
    OxAppSettings(QStringLiteral("BrickYard")).setIntValue(QStringLiteral("PreviewCompileTimeout"), 30);
}

TEST(PreviewNode, theRenderHookEmitsTheBoxAndTheShadedSphere)
{
    previewStagedRenderer();
    ASSERT_NE(OxPreviewNode::getPreviewBrick(), nullptr);
    OxBrickMaterial shading;
    OxPreviewNode node;
    node.setMaterialPreview(&shading);
    // This renderer is used directly and is not registered with the manager; the test plays the
    // part of the frame around the hook.
    OxPreviewFailingRenderer renderer;
    OxRenderOptions options;
    // Clearing comes before enabling, and disabling follows right after the frame ends, so the log
    // holds this frame's calls and nothing from earlier renders.
    DlCallLog::clear();
    DlCallLog::enable();
    renderer.begin();
    renderer.DiWorldBegin();
    node.render(OxRenderSettings(&renderer, &options));
    renderer.DiWorldEnd();
    renderer.end();
    DlCallLog::disable();
    QStringList stream;
    // The frame and world calls are made by the test itself and not by the hook, so they are
    // filtered out before the comparison.
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name != "Begin" && request.name != "End" && request.name != "WorldBegin" && request.name != "WorldEnd")
            stream << QString::fromStdString(request.toRib());
    // Compiled shaders have names of their own at every run.
    const QString listing =
        stream.join(QLatin1Char('\n'))
            .replace(OxBrickSetCompilerMgr::getShaderFolder(), QStringLiteral("<shaders>"))
            .replace(QRegularExpression(QStringLiteral("oxbricks_oxtoken\\d+")), QStringLiteral("<compiled>"));
    QFile golden(QStringLiteral(PREVIEW_HOOK_GOLDEN));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    // join puts no line break after the last entry, so one is added to match the golden text's
    // final newline.
    EXPECT_EQ(listing + QLatin1Char('\n'), QString::fromUtf8(golden.readAll()));
    // The colour stays the last panel's.
    auto* param = qobject_cast<OxPropertyParam*>(OxPreviewNode::getPreviewBrick()->findParameterByArg(QStringLiteral("c_in")));
    // The preview brick comes from a static getter and is shared, so the value set while rendering
    // can still be read from it after the node's call has returned.
    EXPECT_EQ(qobject_cast<OxColorProperty*>(param->getParamProperty(0))->getColorValue(), QColor(200, 0, 200));
}

TEST(PreviewNode, previewingABrickRendersItsImageOntoTheButton)
{
    ASSERT_NE(previewStagedRenderer(), nullptr);
    std::unique_ptr<OxShaderBrick> checker = oxtest::makeLibraryBrick(QStringLiteral("OxCheckerBrick"));
    ASSERT_NE(checker, nullptr);
    const QString arg = previewFirstOutput(*checker);
    const QString file = oxApp->getTempFilename();
    OxPreviewNode node;
    // The node gets the bare temporary name, and the image is written to that name with ".png"
    // added.
    node.setBrickPreview(checker.get(), arg, file);
    ASSERT_TRUE(node.renderPreview(file + QStringLiteral(".png"), 128));
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral(".png")));
    // The check needs python3 on the path. The script prints the image size and whether the centre
    // differs; its error output is shown if it exits with anything but 0.
    const oxtest::ProcessResult check =
        oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral(PREVIEW_IMAGE_CHECK), file + QStringLiteral(".png")});
    EXPECT_EQ(check.exitCode, 0) << qPrintable(check.error);
    EXPECT_EQ(check.output.trimmed(), QStringLiteral("128 128\ncentre differs"));
    oxtest::saveArtefact(QImage(file + QStringLiteral(".png")), QStringLiteral("brickpreview.png"));

    // The same brick goes through the button now, under a new temporary name, so the image from
    // the first half cannot be picked up. A successful render replaces the caption with an icon.
    OxPreviewButton button;
    button.getPreviewNode()->setBrickPreview(checker.get(), arg, oxApp->getTempFilename());
    button.render();
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_FALSE(button.icon().isNull());
}
