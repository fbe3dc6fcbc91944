// The brick-user window: how it opens a user (button text, first-opening
// layout and orientation), its tool bar, the clipboard, zoom and the close
// question.
#include "brickwidgettest.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbrickuserscene.h"
#include "oxquestions.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxundostack.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The Surface type marks this brick as the root of a network. The tests also store their opening
// flags, "AutoArrange" and "BrickIsRightToLeft", in its settings.
class DockRootBrick : public OxWidgetTestBrick {
public:
    int type() const override { return OxBrickSet::Surface; }
};

// A material that counts its releases instead of going away.
class DockCountingMaterial : public OxBrickMaterial {
public:
    // Nothing is deleted here, so the material can live on the stack and its count can still be
    // read after the window and the main widget are gone.
    void release() override { ++released; }
    int released = 0;
};

// Runs posted work to its end without an event loop. One pass may post further events, hence the
// three rounds.
void dockSettle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    // Without a running event loop a plain pass leaves deleteLater() objects waiting, so deferred
    // deletes are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A brick with `inputs` float inputs and one float output, put in the user at pos.
template <typename Brick = OxWidgetTestBrick> Brick* dockAddBrick(OxBrickMaterial& user, QPoint pos, int inputs)
{
    auto* brick = new Brick;
    // Inputs are added before the output, and dockOutput() counts on that order. With inputs = 2
    // the parameters are in0, in1 and out, at indexes 0, 1 and 2.
    for (int i = 0; i < inputs; ++i)
        brick->addDefaultInParameter(1, QString("in%1").arg(i), QString("In %1").arg(i), "0");
    brick->addOutParameter(1, "out", "Out", false);
    // The position goes into the brick's settings because no window exists yet; a window opened
    // later places the frame from them.
    brick->getBrickSettings().insert("PosX", pos.x());
    brick->getBrickSettings().insert("PosY", pos.y());
    user.addBrick(brick);
    return brick;
}

// Takes the last parameter, which is the output for bricks made by dockAddBrick(): index 0 for a
// brick without inputs, index 1 for a brick with one.
OxBrickParam* dockOutput(OxShaderBrick* brick)
{
    return brick->getParameter(brick->getNumParameters() - 1);
}

// A brick without an item in the scene gives (-1, -1), so a comparison with an expected position
// fails instead of crashing the test.
QPoint dockFramePos(OxShaderMixerDockWidget& window, OxShaderBrick* brick)
{
    OxBrickGraphicsItem* item = window.getBrickScene()->findBrick(uint(brick->getBrickID()));
    return item ? item->getFrame()->pos() : QPoint(-1, -1);
}

// Replaces the selection instead of adding to it. Each brick must already have an item in the
// window's scene, since the lookup result is used unchecked.
void dockSelect(OxShaderMixerDockWidget& window, const QList<OxShaderBrick*>& bricks)
{
    window.getBrickScene()->clearSelection();
    for (OxShaderBrick* brick : bricks)
        window.getBrickScene()->findBrick(uint(brick->getBrickID()))->setSelected(true);
}

// The undo stack and the question record are shared by the whole process, so leftovers of an
// earlier test would spoil the counts. Tests declare the fixture first, which makes it the last to
// be destroyed, after the window and the material.
struct DockFixture {
    DockFixture()
    {
        oxtest::registerBrickWidgetTestClasses();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
    ~DockFixture() { oxUndoStack->clear(); }
};

// A source brick connected into a sink brick, both opened in a user window
// and selected there.
struct DockSelectedPair {
    DockSelectedPair()
    {
        dockSettle();
        dockSelect(window, {source, sink});
    }

    // The order of these members matters. They are built from top to bottom: reset the shared
    // state, make the material, add the bricks, link them, and only then open the window on the
    // finished network. Destruction runs the other way, so the window goes before the material it
    // shows.
    DockFixture fixture;
    OxBrickMaterial material;
    OxShaderBrick* source = dockAddBrick(material, {20, 20}, 0);
    OxShaderBrick* sink = dockAddBrick(material, {300, 20}, 1);
    // A fatal assertion cannot be used in a constructor, so the result is kept here and each test
    // asserts it before going on.
    bool connected = sink->getParameter(0)->addConnection(dockOutput(source));
    OxShaderMixerDockWidget window{&material, nullptr, true};
};

} // namespace

TEST(ShaderMixerDockWidget, buttonReadsCreateForANodeAndApplyOtherwise)
{
    DockFixture fixture;
    OxBrickLight light;
    OxBrickMaterial material;
    OxShaderMixerDockWidget lightWindow(&light, nullptr, true);
    OxShaderMixerDockWidget materialWindow(&material, nullptr, true);
    // The light is the node case and the material the other one. Both windows are made the same
    // way, so the text can only follow from the user they were given.
    EXPECT_EQ(lightWindow.findChild<QPushButton*>("applyButton")->text(), "Create");
    EXPECT_EQ(materialWindow.findChild<QPushButton*>("applyButton")->text(), "Apply");
    EXPECT_EQ(materialWindow.windowTitle(), material.getTypeName());
    EXPECT_EQ(materialWindow.findChild<QGraphicsView*>("graphicsView")->focusPolicy(), Qt::StrongFocus);
}

TEST(ShaderMixerDockWidget, toolBarHoldsTheToolsWithImportHidden)
{
    DockFixture fixture;
    OxBrickMaterial material;
    OxShaderMixerDockWidget window(&material, nullptr, true);
    auto* toolBar = window.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    QStringList tools;
    // Flattening the bar into strings lets one comparison cover order, separators and visibility.
    // A hidden tool still takes its place in the list, marked by the suffix.
    for (QAction* action : toolBar->actions())
        tools << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isVisible() ? "" : "(hidden)"));
    EXPECT_EQ(tools, QStringList({"Save", "-", "Copy", "Cut", "Paste", "-", "Import(hidden)", "-", "Preferences"}));
    // Nine entries less three separators leaves the six named tools; the hidden Import counts too.
    EXPECT_EQ(window.actions().size(), 6);
    // With this context a shortcut fires only while the focus is in its own window, so several
    // open windows can use the same keys without making them ambiguous.
    for (QAction* action : window.actions())
        EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut) << qPrintable(action->text());
    QMenu menu;
    window.addEditItemsToMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions().at(2)->text(), "Paste");
}

TEST(ShaderMixerDockWidget, autoArrangeRunsAtTheFirstOpeningOnly)
{
    DockFixture fixture;
    OxBrickMaterial material;
    // The stored position is far from the arranged one, so (10, 148) below can only come from
    // arranging.
    OxShaderBrick* root = dockAddBrick<DockRootBrick>(material, {900, 700}, 1);
    OxShaderBrick* child = dockAddBrick(material, {40, 40}, 0);
    ASSERT_TRUE(root->getParameter(0)->addConnection(dockOutput(child)));
    material.prepareForEditing();
    root->getBrickSettings().insert("AutoArrange", true);
    {
        OxShaderMixerDockWidget window(&material, nullptr, true);
        EXPECT_EQ(dockFramePos(window, root), QPoint(10, 148));
        // Root and child started at different heights, 700 and 40, and end in one row.
        EXPECT_EQ(dockFramePos(window, child).y(), 148);
    }
    // Opening uses up the flag. That is what keeps a later opening from arranging again and
    // overwriting positions.
    EXPECT_FALSE(root->getBrickSettings().contains("AutoArrange"));
    // An x that arranging would not give: the second window shows 600 only if it takes the stored
    // position as it is.
    root->getBrickSettings().insert("PosX", 600);
    OxShaderMixerDockWidget again(&material, nullptr, true);
    EXPECT_EQ(dockFramePos(again, root).x(), 600);
}

TEST(ShaderMixerDockWidget, bricksStoredTheOtherWayAreFlippedOnceAtOpening)
{
    DockFixture fixture;
    OxBrickMaterial material;
    OxShaderBrick* root = dockAddBrick<DockRootBrick>(material, {10, 20}, 1);
    OxShaderBrick* other = dockAddBrick(material, {400, 20}, 0);
    material.prepareForEditing();
    // States that the positions were stored for a left-to-right layout. The root stands at x 10,
    // left of the other brick at 400, so a flip must swap their order.
    root->getBrickSettings().insert("BrickIsRightToLeft", false);
    OxShaderMixerDockWidget window(&material, nullptr, true);
    // The next check only makes sense in a right-to-left window, where the stored flag and the
    // window disagree.
    EXPECT_TRUE(window.isRightToLeft());
    EXPECT_GT(dockFramePos(window, root).x(), dockFramePos(window, other).x());
}

TEST(ShaderMixerDockWidget, cuttingTwoConnectedBricksIsOneStep)
{
    DockSelectedPair pair;
    ASSERT_TRUE(pair.connected);
    pair.window.cut();
    dockSettle();
    EXPECT_TRUE(pair.material.getBricks().isEmpty());
    // Two bricks and the link between them go in a single step, so one undo has to bring back all
    // three.
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), "Cut Bricks");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("OxWidgetTestBrick"));

    oxUndoStack->undo();
    dockSettle();
    EXPECT_EQ(pair.material.getBricks().size(), 2);
    // The pointers taken before the cut are used again, so this also needs undo to restore the
    // same brick objects, not copies of them.
    EXPECT_TRUE(pair.sink->getParameter(0)->isConnectedTo(dockOutput(pair.source)));
}

TEST(ShaderMixerDockWidget, pastingTwiceGivesEveryParameterItsOwnToken)
{
    DockSelectedPair pair;
    ASSERT_TRUE(pair.connected);
    pair.window.copy();
    EXPECT_EQ(pair.material.getBricks().size(), 2);
    pair.window.paste();
    pair.window.paste();
    dockSettle();
    // The original pair plus two pasted pairs: 2 + 2 + 2.
    ASSERT_EQ(pair.material.getBricks().size(), 6);
    // A set drops duplicates, so its size equals the parameter count only if no token repeats. A
    // pair has 1 + 2 parameters, which makes 9 for three full pairs. Both pastes read the same
    // clipboard text, so tokens taken over from it would collide.
    QSet<QString> tokens;
    int params = 0;
    for (OxShaderBrick* brick : pair.material.getBricks()) {
        EXPECT_NE(pair.window.getBrickScene()->findBrick(uint(brick->getBrickID())), nullptr);
        for (int i = 0; i < brick->getNumParameters(); ++i, ++params)
            tokens.insert(brick->getParameter(i)->getToken(0));
    }
    EXPECT_EQ(tokens.size(), params);
    // Unlike cutting, neither copying nor pasting puts a step on the undo stack.
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST(ShaderMixerDockWidget, clipboardWithoutBricksPastesNothing)
{
    DockFixture fixture;
    OxBrickMaterial material;
    OxShaderBrick* brick = dockAddBrick(material, {20, 20}, 0);
    OxShaderMixerDockWidget window(&material, nullptr, true);
    dockSettle();
    dockSelect(window, {brick});
    window.copy();
    const QString copied = QApplication::clipboard()->text();
    ASSERT_TRUE(copied.contains("OxWidgetTestBrick"));
    // Taken before the pastes, because the counter is static and may already have grown in other
    // tests.
    const int made = OxWidgetTestPane::s_made;
    // Three kinds of unusable text: well-formed settings naming a class that is no brick, text
    // that is no settings tree, and an empty clipboard.
    for (const QString& text :
         {QString(copied).replace("OxWidgetTestBrick", "OxWidgetTestPane"), QStringLiteral("not a settings text {"), QString()}) {
        QApplication::clipboard()->setText(text);
        window.paste();
        dockSettle();
        EXPECT_EQ(material.getBricks().size(), 1) << qPrintable(text);
    }
    // The class name has to be checked before anything is made from it; making the object and then
    // throwing it away would raise the counter.
    EXPECT_EQ(OxWidgetTestPane::s_made, made);
}

TEST(ShaderMixerDockWidget, zoomScalesTheView)
{
    DockFixture fixture;
    OxBrickMaterial material;
    OxShaderMixerDockWidget window(&material, nullptr, true);
    window.findChild<QDoubleSpinBox*>("zoomSpin")->setValue(250.0);
    // The scale is the percentage divided by 100, so 250 gives 2.5.
    EXPECT_DOUBLE_EQ(window.findChild<QGraphicsView*>("graphicsView")->transform().m11(), 2.5);
    window.findChild<QDoubleSpinBox*>("zoomSpin")->setValue(100.0);
    // The zoom is absolute. Were each value multiplied onto the current scale, 100 would leave it
    // at 2.5 instead of giving back the identity.
    EXPECT_TRUE(window.findChild<QGraphicsView*>("graphicsView")->transform().isIdentity());
}

TEST(ShaderMixerDockWidget, closeAsksAndReleasesTheUserOnYesOnly)
{
    DockFixture fixture;
    DockCountingMaterial material;
    material.setName("Marble");
    {
        OxShaderMixerPaneMainWgt main;
        auto* window = new OxShaderMixerDockWidget(&material, &main, true);
        main.addWindow(&material, window);
        QTabWidget* tabs = main.getWindowTabs();

        // The answer must be queued before close(), which asks its question during the call.
        OxQuestions::queueButton(QMessageBox::No);
        window->close();
        dockSettle();
        // After No the tab, the opened user and the window all remain, so the same window pointer
        // can be closed once more below.
        EXPECT_EQ(tabs->count(), 1);
        EXPECT_EQ(main.getOpenedUsers().size(), 1);
        EXPECT_EQ(material.released, 0);
        EXPECT_EQ(OxQuestions::askedQuestions().value(0), "Close...: Are you sure you want to close Marble?");

        // From here on the window is not touched again through its pointer.
        OxQuestions::queueButton(QMessageBox::Yes);
        window->close();
        dockSettle();
        EXPECT_EQ(tabs->count(), 0);
        EXPECT_TRUE(main.getOpenedUsers().isEmpty());
        EXPECT_TRUE(main.getOpenWindows().isEmpty());
        EXPECT_EQ(material.released, 1);
    }
    // The main widget is destroyed by now, and that must not release the material a second time.
    EXPECT_EQ(material.released, 1);
}
