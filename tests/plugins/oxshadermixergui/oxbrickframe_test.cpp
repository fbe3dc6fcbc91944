// The brick frame: its title, renames, the menu built from the action list,
// the view flags, the title-bar drag and close box, the resize handle.
#include "brickwidgettest.h"
#include "oxbrickframe.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbricktitlebar.h"
#include "oxproperty.h"
#include "oxpropertyparam.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString brickFrameTabText(const OxBrickFrame& frame)
{
    // The title is the text of the first tab of the frame's tab bar.
    return frame.findChild<QTabBar*>()->tabText(0);
}

// Fills in the buttons as Qt does: a press has the button both as cause and as held, a move has no
// cause but a held button, a release has a cause and nothing held. Code that tests buttons()
// during a drag depends on this.
void brickFrameMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A frame on a canvas widget, placed away from the canvas corner.
struct BrickFrameOnCanvas {
    // canvas must stay declared before frame, since members are built in that order and the
    // frame's constructor is given its address. The brick is only borrowed, so tests declare it
    // before this object to have it outlive the frame.
    explicit BrickFrameOnCanvas(OxShaderBrick* brick) : frame(new OxBrickFrame(brick, nullptr, &canvas))
    {
        canvas.resize(800, 600);
        // Leaves room to drag up and left before the limit of 10 is reached; the drag test
        // computes its expected places from this point.
        frame->move(100, 120);
        frame->resize(220, frame->sizeHint().height());
        canvas.show();
        // Delivers the pending show and layout events, so that sizes read afterwards are settled.
        QApplication::processEvents();
    }
    QWidget canvas;
    OxBrickFrame* frame;
};

QStringList brickFrameMenuEntries(const OxBrickFrame& frame)
{
    QStringList entries;
    // Flattens the menu to strings so that one list comparison checks entries and order together.
    // Brick actions are shown by their arguments, because those are what the parsing of the action
    // list has to get right.
    for (QAction* action : frame.getBrickMenu()->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (auto* brickAction = qobject_cast<OxBrickAction*>(action))
            entries << QStringLiteral("action(%1)").arg(brickAction->getArgs());
        else
            entries << action->text();
    }
    return entries;
}

} // namespace

TEST(BrickFrame, aNewBrickIsTitledByItsNameAndIdAndTheTitleIsStored)
{
    std::unique_ptr<OxShaderBrick> spot = oxtest::makeLibraryBrick(QStringLiteral("OxSpotLightBrick"));
    ASSERT_NE(spot, nullptr);
    OxShaderBrick& brick = *spot;
    // The id must be set before the frame is built, since the constructor makes the title from
    // name and id.
    brick.setBrickID(7);
    OxBrickFrame frame(&brick, nullptr);
    EXPECT_EQ(brickFrameTabText(frame), QStringLiteral("Spot Light (7)"));
    EXPECT_EQ(brick.getBrickSettings().value(QStringLiteral("BrickTitle")).toString(), QStringLiteral("Spot Light (7)"));
    EXPECT_NE(qobject_cast<OxBrickOptionsFrame*>(frame.getOptionFrame()), nullptr);
    EXPECT_EQ(frame.getOptionFrame()->getBrick(), &brick);
    // The style asks for the menu button to be masked to its round shape.
    auto* menuButton = frame.findChild<QPushButton*>(QStringLiteral("BrickOptionsButton"));
    ASSERT_NE(menuButton, nullptr);
    // An empty mask means that none is set, so this shows there is one; a round one leaves out the
    // corner pixel checked next.
    EXPECT_FALSE(menuButton->mask().isEmpty());
    EXPECT_FALSE(menuButton->mask().contains(QPoint(0, 0)));
}

TEST(BrickFrame, theFrameIsWideEnoughForItsWholeTitleBesideTheMenuButton)
{
    OxWidgetTestBrick brick;
    OxBrickFrame frame(&brick, nullptr);
    auto* tabs = frame.findChild<QTabBar*>();
    auto* menuButton = frame.findChild<QPushButton*>(QStringLiteral("BrickOptionsButton"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(menuButton, nullptr);
    for (const QString& title : {QStringLiteral("A"), QStringLiteral("A Brick With A Title Much Longer Than The Frame (12)")}) {
        frame.setBrickTitle(title);
        // Has the layout work out its minimum size for the new title now instead of at a later
        // event.
        frame.layout()->activate();
        // 40 is too narrow on purpose: a widget is not resized below its minimum, so the width it
        // ends up with shows the minimum the title enforces.
        frame.resize(40, frame.height());
        const int whole = tabs->fontMetrics().horizontalAdvance(title) + menuButton->sizeHint().width();
        EXPECT_GE(frame.width(), whole) << qPrintable(title);
    }
}

TEST(BrickFrame, renamingMovesThePropertyPathsUnderTheOldTitleOnly)
{
    struct Case {
        QString stored;
        QString path;
        QString renamed;
    };
    // Only a whole first path component equal to the old title is replaced. "/Older/Group" merely
    // begins with the same letters, "/X/Old" has the title in second place, and without a stored
    // title "Old" there is nothing that links "/Old/Group" to the brick.
    const QList<Case> cases = {
        {QStringLiteral("Old"), QStringLiteral("/Old"), QStringLiteral("/New")},
        {QStringLiteral("Old"), QStringLiteral("/Old/Group"), QStringLiteral("/New/Group")},
        {QStringLiteral("Old"), QStringLiteral("/Older/Group"), QStringLiteral("/Older/Group")},
        {QStringLiteral("Old"), QStringLiteral("/X/Old"), QStringLiteral("/X/Old")},
        {QString(), QStringLiteral("/Old/Group"), QStringLiteral("/Old/Group")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.stored + QLatin1Char(' ') + c.path));
        OxWidgetTestBrick brick;
        OxPropertyParam* param =
            brick.addFloatParameter(c.path, QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("F"), 0, 0);
        // Stored before the frame is built, so that the frame starts with it as the title to
        // rename from.
        brick.getBrickSettings().insert(QStringLiteral("BrickTitle"), c.stored);
        OxBrickFrame frame(&brick, nullptr);
        frame.setBrickTitle(QStringLiteral("New"));
        EXPECT_EQ(param->getParamProperty(0)->getPath(), c.renamed);
        EXPECT_EQ(brickFrameTabText(frame), QStringLiteral("New"));
        EXPECT_EQ(brick.getBrickSettings().value(QStringLiteral("BrickTitle")).toString(), QStringLiteral("New"));
    }
}

TEST(BrickFrame, changeTitleAsksAndKeepsTheTitleWhenTheAnswerIsEmpty)
{
    OxWidgetTestBrick brick;
    OxBrickFrame frame(&brick, nullptr);
    // Drops what earlier tests asked or queued, so the count at the end covers only this test.
    OxQuestions::reset();
    // Answers are queued before the call that asks, as changeTitle() takes its answer while it
    // runs.
    OxQuestions::queueText(QString());
    frame.changeTitle();
    // The title is still the one made at construction; the 0 is the id of a brick that was not
    // given one.
    EXPECT_EQ(brickFrameTabText(frame), QStringLiteral("Widget Test (0)"));
    OxQuestions::queueText(QStringLiteral("Mine"));
    frame.changeTitle();
    EXPECT_EQ(brickFrameTabText(frame), QStringLiteral("Mine"));
    // The question with the empty answer counts too, so the kept title does not come from skipping
    // the question.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2);
}

TEST(BrickFrame, theMenuSplitsActionEntriesAtTheFirstDoubleColon)
{
    // Without the registered classes no action name could be found, and the entries expected from
    // them would be missing.
    oxtest::registerBrickWidgetTestClasses();
    // The entries each frame adds itself, expected after those of the brick's action list.
    const QStringList own = {QStringLiteral("-"),
                             QStringLiteral("Hide Parameters"),
                             QStringLiteral("Show Advanced"),
                             QStringLiteral("-"),
                             QStringLiteral("Delete"),
                             QStringLiteral("-"),
                             QStringLiteral("Change Title..."),
                             QStringLiteral("Save Brick...")};
    struct Case {
        QStringList list;
        QStringList entries;
    };
    // "OxWidgetTestAction::a::b" gives the class name before the first "::" and keeps "a::b" whole
    // as arguments. "::OxWidgetTestAction" has nothing before the "::", so no class is found and
    // no entry made. An unknown class is skipped without ending the list: "NoSuchAction::x"
    // vanishes while the entry after it still appears.
    const QList<Case> cases = {
        {{QString()}, {QStringLiteral("-")}},
        {{QStringLiteral("OxWidgetTestAction")}, {QStringLiteral("action()")}},
        {{QStringLiteral("OxWidgetTestAction::a::b")}, {QStringLiteral("action(a::b)")}},
        {{QStringLiteral("::OxWidgetTestAction")}, {}},
        {{QStringLiteral("OxWidgetTestNotAnAction")}, {}},
        {{QStringLiteral("NoSuchAction::x"), QStringLiteral("OxWidgetTestAction::y")}, {QStringLiteral("action(y)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.list.join(QLatin1Char('|'))));
        OxWidgetTestBrick brick;
        brick.actions = c.list;
        OxBrickFrame frame(&brick, nullptr);
        EXPECT_EQ(brickFrameMenuEntries(frame), c.entries + own);
    }
    // The lookup itself has to refuse a registered class of the wrong type, not just the menu that
    // uses it.
    EXPECT_EQ(OxBrickFrame::findBrickActionFactory(QStringLiteral("OxWidgetTestNotAnAction")), nullptr);
    EXPECT_NE(OxBrickFrame::findBrickActionFactory(QStringLiteral("OxWidgetTestAction")), nullptr);
}

TEST(BrickFrame, rebuildingTheMenuFreesTheActionsOfTheOldOne)
{
    oxtest::registerBrickWidgetTestClasses();
    OxWidgetTestBrick brick;
    brick.actions = QStringList{QStringLiteral("OxWidgetTestAction"), QStringLiteral("OxWidgetTestAction::x")};
    // Other tests share the counter, so only the difference from here on counts.
    const int before = OxWidgetTestAction::s_alive;
    {
        OxBrickFrame frame(&brick, nullptr);
        // Building the frame makes one menu and the signals 100 more, so actions that were kept
        // would add up to 101 * 2 = 202 instead of 2. No events are processed in between, so a
        // deletion left to the event loop would be noticed as well.
        for (int i = 0; i < 100; ++i)
            emit brick.brickActionListChanged();
        EXPECT_EQ(OxWidgetTestAction::s_alive - before, 2);
    }
    EXPECT_EQ(OxWidgetTestAction::s_alive, before);
}

TEST(BrickFrame, theViewFlagsAreStoredAndShownCheckedAfterARebuild)
{
    OxWidgetTestBrick brick;
    // Six parameters give the option frame a clear height, so that hiding it must make the frame
    // lower.
    for (int i = 0; i < 6; ++i)
        brick.addFloatParameter(QString(), QStringLiteral("f%1").arg(i), QStringLiteral("F%1").arg(i),
                                QStringLiteral("F%1").arg(i), 0, 0);
    BrickFrameOnCanvas shown(&brick);
    OxBrickFrame& frame = *shown.frame;
    const int width = frame.width();
    const int height = frame.height();
    frame.hideParams(true);
    // isVisible() is only meaningful because the canvas is shown.
    EXPECT_FALSE(frame.getOptionFrame()->isVisible());
    EXPECT_EQ(frame.width(), width);
    EXPECT_LT(frame.height(), height);
    EXPECT_EQ(frame.height(), frame.layout()->totalMinimumSize().height());
    frame.advanceView(true);
    // The two flags are opposites: showing the advanced parameters means that the option frame
    // does not hide them.
    EXPECT_FALSE(frame.getOptionFrame()->hidesAdvanced());
    // Builds the menu anew, so the check marks below have to come from the kept state and not from
    // the earlier calls on the old actions.
    emit brick.brickActionListChanged();
    const QVariantMap& settings = brick.getBrickSettings();
    EXPECT_TRUE(settings.value(QStringLiteral("HideParams")).toBool());
    EXPECT_TRUE(settings.value(QStringLiteral("ShowAdvanced")).toBool());
    for (QAction* action : frame.getBrickMenu()->actions())
        if (action->isCheckable())
            EXPECT_TRUE(action->isChecked()) << qPrintable(action->text());
    // A frame built again for the brick restores both.
    OxBrickFrame again(&brick, nullptr);
    // This frame is not shown itself, so isVisible() would be false in either case; isHidden()
    // tells whether the option frame was hidden explicitly.
    EXPECT_TRUE(again.getOptionFrame()->isHidden());
    EXPECT_FALSE(again.getOptionFrame()->hidesAdvanced());
}

TEST(BrickFrame, theTitleBarDragsTheFrameAndClosesOnlyWithoutADrag)
{
    OxWidgetTestBrick brick;
    BrickFrameOnCanvas shown(&brick);
    OxBrickFrame& frame = *shown.frame;
    OxBrickTitleBar* bar = frame.getTitleBar();
    QSignalSpy closes(&frame, &OxBrickFrame::closeClicked);
    const QPoint grip(20, bar->height() / 2);
    const QPoint closeBox(bar->width() - 3, bar->height() / 2);

    // The right button does nothing to the position.
    brickFrameMouse(bar, QEvent::MouseButtonPress, grip, Qt::RightButton);
    // The helper reports the left button as held in these moves, so the frame stays put only
    // because no left press began a drag.
    brickFrameMouse(bar, QEvent::MouseMove, grip + QPoint(-50, -50));
    brickFrameMouse(bar, QEvent::MouseMove, grip + QPoint(-60, -60));
    EXPECT_EQ(frame.pos(), QPoint(100, 120));

    // A drag up and left stops at 10 on each axis.
    brickFrameMouse(bar, QEvent::MouseButtonPress, grip);
    brickFrameMouse(bar, QEvent::MouseMove, grip);
    brickFrameMouse(bar, QEvent::MouseMove, grip + QPoint(-30, -40));
    // 100 - 30 = 70 and 120 - 40 = 80.
    EXPECT_EQ(frame.pos(), QPoint(70, 80));
    // Positions are relative to the bar, which moves with the frame, so this offset counts from
    // (70, 80). Both 70 - 500 and 80 - 500 fall below 10 and are held there.
    brickFrameMouse(bar, QEvent::MouseMove, grip + QPoint(-500, -500));
    EXPECT_EQ(frame.pos(), QPoint(10, 10));
    // Released over the close box on purpose: after a drag, the place of the release alone must
    // not close the brick.
    brickFrameMouse(bar, QEvent::MouseButtonRelease, closeBox);
    EXPECT_EQ(closes.count(), 0);

    // Pressing on the close box starts no drag: released there, it closes.
    brickFrameMouse(bar, QEvent::MouseButtonPress, closeBox);
    brickFrameMouse(bar, QEvent::MouseButtonRelease, closeBox);
    EXPECT_EQ(closes.count(), 1);
}

TEST(BrickFrame, theFirstMoveOfAResizeDragKeepsTheWidth)
{
    OxWidgetTestBrick brick;
    BrickFrameOnCanvas shown(&brick);
    OxBrickFrame& frame = *shown.frame;
    auto* handle = frame.findChild<QPushButton*>(QStringLiteral("ResizeButton"));
    ASSERT_NE(handle, nullptr);
    const int width = frame.width();
    brickFrameMouse(handle, QEvent::MouseButtonPress, QPoint(2, 2));
    // The first move only sets the reference, here x = 40. The next one to 70 therefore adds 30;
    // measured from the press at 2 it would add 68.
    brickFrameMouse(handle, QEvent::MouseMove, QPoint(40, 2));
    EXPECT_EQ(frame.width(), width);
    brickFrameMouse(handle, QEvent::MouseMove, QPoint(70, 2));
    EXPECT_EQ(frame.width(), width + 30);
    brickFrameMouse(handle, QEvent::MouseButtonRelease, QPoint(70, 2));
    // A new drag starts over.
    brickFrameMouse(handle, QEvent::MouseButtonPress, QPoint(2, 2));
    // Again only a reference. One left over from the first drag would change the width here.
    brickFrameMouse(handle, QEvent::MouseMove, QPoint(90, 2));
    EXPECT_EQ(frame.width(), width + 30);
}

TEST(BrickFrame, aSpotLightFrameWithItsParametersShown)
{
    std::unique_ptr<OxShaderBrick> brick = oxtest::makeLibraryBrick(QStringLiteral("OxSpotLightBrick"));
    ASSERT_NE(brick, nullptr);
    brick->setBrickID(7);
    // The brick's pointer is declared first, so the frame is gone before the brick is freed.
    BrickFrameOnCanvas shown(brick.get());
    shown.frame->advanceView(true);
    // Lets the newly shown parameters enter the layout, so that the size hint taken next includes
    // them.
    QApplication::processEvents();
    shown.frame->resize(260, shown.frame->sizeHint().height());
    QApplication::processEvents();
    const QImage image = shown.frame->grab().toImage();
    // A loose lower bound, since the exact height depends on font and style.
    EXPECT_GT(image.height(), 60);
    EXPECT_FALSE(oxtest::saveArtefact(image, QStringLiteral("spotlightbrickframe.png")).isEmpty());
}
