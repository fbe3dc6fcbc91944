/*
 * Drives the application's real main window through its menus, actions, keys and dialogs. Each
 * test starts with an interface that the fixture creates through oxApp and ends with its
 * destruction. The scene and the undo stack are global and are not reset by the fixture, so tests
 * that change them clear them themselves. Questions take their answers from the OxQuestions queue,
 * which has to be filled before the action that asks. Many checks come after events have been
 * processed, because the widgets catch up in the event loop.
 */
#include "oxmainwindow.h"

#include "ox3dviewport.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfilefilter.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxpanemgr.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxtestfigure.h"
#include "oxtestuiclasses.h"
#include "oxuitestutil.h"
#include "oxundoitem.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScriptEngine>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered before createInterface(), so that the test pane and its actions are known
        // when the window is built.
        oxtest::registerTestUiPlugin();
        OxQuestions::reset();
        // A question nobody queued an answer for must not wait for a user.
        OxQuestions::setUnattended(true);
        window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        window->show();
        // A fatal failure in SetUp() skips the test body, but TearDown() still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        oxApp->destroyInterface();
        OxQuestions::reset();
    }
    // Owned by oxApp, not by the fixture. A test that destroys the interface has to assign the new
    // window here, or the pointer dangles.
    OxMainWindow* window = nullptr;
};

// A change that only counts its undos and redos.
class CountingUndoItem : public OxUndoItem {
public:
    // The item keeps only a pointer, so the counter must outlive it on the undo stack. Making the
    // item counts nothing: the change is taken as already done.
    explicit CountingUndoItem(int* value) : m_value(value) {}
    void undo() override { --*m_value; }
    void redo() override { ++*m_value; }

private:
    int* m_value;
};

// Share of the image in the test figure's red body colour, shaded.
double mainWindowRedShare(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red has to be above 60 and more than twice both green and blue, so shaded parts
            // count too: (90, 40, 40) passes, (90, 50, 40) does not. The comparison adds 0 or 1.
            red += c.red() > 60 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
        }
    // A null image would divide zero by zero, so it counts as having no red.
    return image.isNull() ? 0.0 : double(red) / (image.width() * image.height());
}

// The window once its viewport `viewport` has drawn the test figure on its
// background; `shown` receives the viewport's part.
QImage grabMainWindowWhenDrawn(OxMainWindow* window, Ox3DViewport* viewport, QImage* shown)
{
    return oxtest::grabWindowOnceDrawn(window, viewport, shown, [&](const QImage& image) {
        // Both parts are needed: background alone would pass before the figure is drawn. In an
        // image of 200 x 100 pixels this asks for more than 6000 background and more than 200 red
        // ones.
        return oxtest::colourShare(image, viewport->getBackground()) > 0.3 && mainWindowRedShare(image) > 0.01;
    });
}

TEST_F(MainWindowTest, OpensWithViewportAndSavesScreenshot)
{
    EXPECT_EQ(oxApp->getInterface(), window);
    Ox3DViewport* viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewport));
    oxtest::addTestFigure(QStringLiteral("Figure"));
    // Called after the figure is added, so that there is something to frame.
    viewport->frameCamera();

    // The viewport shows its background around the ground grid and the figure in its materials.
    QImage shown;
    const QImage screenshot = grabMainWindowWhenDrawn(window, viewport, &shown);
    oxtest::saveArtefact(screenshot, QStringLiteral("main-window.png"));
    ASSERT_FALSE(screenshot.isNull());
    EXPECT_GT(oxtest::colourShare(shown, viewport->getBackground()), 0.3);
    // The upper limit fails a viewport that shows nothing but its background.
    EXPECT_LT(oxtest::colourShare(shown, viewport->getBackground()), 0.99);
    EXPECT_GT(mainWindowRedShare(shown), 0.01) << "the body in its red material";

    // Full screen draws the same materials.
    window->goFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewport));
    // The wait above returns at once if the viewport already counts as exposed. This pause runs
    // the event loop, so the change to full screen can take effect before the grab.
    QTest::qWait(200);
    const QImage fullScreen = grabMainWindowWhenDrawn(window, viewport, &shown);
    oxtest::saveArtefact(fullScreen, QStringLiteral("main-window-fullscreen.png"));
    EXPECT_GT(mainWindowRedShare(shown), 0.01) << "the body in its red material";
    window->goFullScreen();
    // The scene outlives the window, so the figure would otherwise still be there in later tests.
    oxScene->clear();
}

TEST_F(MainWindowTest, PluginPanesAndActionsAppearInDocksAndMenus)
{
    OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxTestPane"));
    ASSERT_NE(pane, nullptr);
    auto* dock = pane->getDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("OxTestPane"));
    // Saved-state scripts find panes through the application's own engine.
    QScriptEngine* engine = oxApp->getScriptEngine();
    // The engine hands back the wrapped object itself, so the pointers can be compared. Should the
    // lookup fail, the script's exception is printed.
    EXPECT_EQ(engine->evaluate(QStringLiteral("MainWindow.getPaneMgr().findPane( \"OxTestPane\" )")).toQObject(), pane)
        << qPrintable(engine->uncaughtException().toString());
    EXPECT_TRUE(engine->evaluate(QStringLiteral("MainWindow.getPaneMgr().findPane( \"NoSuchPane\" )")).isNull());

    // The menu and the tool bar hold this same action object, not copies, so one trigger gives
    // exactly one run.
    auto* command = qobject_cast<OxTestAction*>(window->getActionMgr()->findAction(QStringLiteral("OxTestAction")));
    ASSERT_NE(command, nullptr);
    QMenu* sub = window->findMenu(QStringLiteral("Test/Sub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->actions().contains(command));
    ASSERT_NE(window->findToolBar(QStringLiteral("Test")), nullptr);
    EXPECT_TRUE(window->findToolBar(QStringLiteral("Test"))->actions().contains(command));
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_T));
    command->trigger();
    EXPECT_EQ(command->runs, 1);

    // The pane's action is in the Window menu and follows the pane.
    OxAction* paneAction = window->getActionMgr()->findAction(QStringLiteral("OxTestPaneAction"));
    ASSERT_NE(paneAction, nullptr);
    EXPECT_TRUE(window->findMenu(QStringLiteral("Window"))->actions().contains(paneAction));
    EXPECT_EQ(paneAction->text(), QStringLiteral("Test Pane"));
    // The pane's first state is not assumed: after each of the two triggers the check mark only
    // has to agree with the dock.
    paneAction->trigger();
    EXPECT_EQ(paneAction->isChecked(), dock->isVisible());
    paneAction->trigger();
    EXPECT_EQ(paneAction->isChecked(), dock->isVisible());

    // The pane's options menu holds its actions by class name.
    auto* options = dock->findChild<QToolButton*>(QStringLiteral("PaneOptionsButton"));
    ASSERT_NE(options, nullptr);
    // The menu is never opened here, so the signal is sent by hand to run whatever prepares its
    // entries.
    emit options->menu()->aboutToShow();
    const QList<QAction*> entries = options->menu()->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.at(0), command);
    EXPECT_TRUE(entries.at(1)->isSeparator());
    EXPECT_EQ(entries.at(3), window->getActionMgr()->findAction(QStringLiteral("OxTestPaneOptionAction")));
    // Such an action is not in the menu bar.
    EXPECT_EQ(window->findMenu(QStringLiteral("::OxTestPane")), nullptr);

    // Tool actions follow the active tool.
    OxAction* select = window->getActionMgr()->findAction(QStringLiteral("OxPickToolAction"));
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(window->findMenu(QStringLiteral("Tools"))->actions().contains(select));
    EXPECT_TRUE(select->isChecked());
    // The tool is changed without its action, and the Select action still has to lose its check
    // mark. The trigger below tests the other direction, from action to tool.
    ASSERT_TRUE(window->getViewportMgr()->setActiveTool(QStringLiteral("OxTestGizmoTool")));
    EXPECT_FALSE(select->isChecked());
    select->trigger();
    // className() gives a C string, so the text is compared; == would compare addresses.
    EXPECT_STREQ(window->getViewportMgr()->getActiveTool()->metaObject()->className(), "OxPickTool");
    EXPECT_TRUE(select->isChecked());

    for (const char* core : {"OxWhatsThisAction", "OxRestoreFigureAction", "OxRestoreFigurePoseAction", "OxUndoAction",
                             "OxRedoAction", "OxExitAction"})
        EXPECT_NE(window->getActionMgr()->findAction(QLatin1String(core)), nullptr) << core;
}

TEST_F(MainWindowTest, LayoutAndPaneSettingsSurviveARestart)
{
    auto* pane = qobject_cast<OxTestPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxTestPane")));
    ASSERT_NE(pane, nullptr);
    // An unusual value that the new pane can only get from the saved settings.
    pane->counter = 42;
    auto* dock = pane->getDock();
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->show();
    ASSERT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);

    // Destroying the interface saves the layout and the pane's settings. The old pane and dock
    // pointers are not used after this; both are looked up again in the new window.
    oxApp->destroyInterface();
    window = oxApp->createInterface();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* restored = qobject_cast<OxTestPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxTestPane")));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->counter, 42);
    auto* restoredDock = restored->getDock();
    EXPECT_EQ(window->dockWidgetArea(restoredDock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(restoredDock->isVisible());
}

TEST_F(MainWindowTest, DamagedSavedLayoutIsIgnored)
{
    // The interface goes first because its destruction saves the layout, which would overwrite the
    // damaged values written below.
    oxApp->destroyInterface();
    OxAppSettings saved(QStringLiteral("MainWindow"));
    // The length covers two escaped bytes and seven letters, 9 in all. The second escape ends
    // before the "g", which is no hex digit.
    saved.setValue(QStringLiteral("State"), QByteArray("\x01\x02garbage", 9));
    saved.setValue(QStringLiteral("Geometry"), QByteArray("broken"));
    window = oxApp->createInterface();
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxTestPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible()) << "the first-start layout stands";
}

TEST_F(MainWindowTest, WorkerProgressShowsInStatusBarAndCancelStopsIt)
{
    OxProgressWgt* progress = window->getProgressWgt();
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};
    // The operation runs in its own thread, so that this one is free to run the event loop and
    // click the button.
    std::thread worker([&] {
        oxApp->startProgress(QStringLiteral("Working hard"), 1000, true);
        started = true;
        // The upper bound ends the loop after 100000 turns of at least a millisecond even if no
        // cancel arrives, so join() cannot wait forever.
        for (int i = 0; i < 100000 && !oxApp->progressIsCancelled(); ++i) {
            // Only 900 of the 1000 steps are reported, so the operation does not reach its end
            // before it is cancelled.
            if (i < 900)
                oxApp->stepProgress(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sawCancel = oxApp->progressIsCancelled();
        oxApp->finishProgress();
    });
    // qWaitFor() handles events while it waits, which lets the worker's progress reach the widget.
    // It gives up after 10 seconds.
    const bool shown = QTest::qWaitFor([&] { return progress->isVisible() && progress->getBar()->value() > 0; }, 10000);
    // Not an ASSERT: returning here would destroy a thread that has not been joined, and that ends
    // the whole program.
    EXPECT_TRUE(shown);
    EXPECT_EQ(progress->getLabel()->text(), QStringLiteral("Working hard"));
    EXPECT_TRUE(progress->getCancelButton()->isVisible());
    QTest::mouseClick(progress->getCancelButton(), Qt::LeftButton);
    // The worker uses local variables by reference and sets both flags, so it has to be finished
    // before they are read or go out of scope.
    worker.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(sawCancel);
    // The widget may hide a little after finishProgress(), so it gets up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress->isVisible(); }, 5000));
}

// A message too long for the room left of a running operation's text is cut
// clear of that text: a band of plain status bar stays between the two.
TEST_F(MainWindowTest, ALongStatusMessageStopsShortOfTheProgressText)
{
    QStatusBar* status = window->statusBar();
    OxProgressWgt* progress = window->getProgressWgt();
    oxApp->startProgress(QStringLiteral("Rendering in 3Delight"), 10, false);
    // 400 wide letters, meant to be far more than the status bar can show beside the progress
    // text.
    oxApp->statusLine(QString(400, QLatin1Char('W')));
    QTest::qWait(50);
    ASSERT_TRUE(progress->isVisible());
    const QImage shot = status->grab().toImage();
    // Mapped to the status bar, because the grabbed image uses the status bar's coordinates.
    const int labelLeft = progress->getLabel()->mapTo(status, QPoint(0, 0)).x();
    // The pixel just left of the label and one row below the top edge serves as the plain
    // background. It makes the test independent of the colours of the style.
    const int plain = qGray(shot.pixel(labelLeft - 1, 1));
    // The rightmost column of the message that carries ink.
    int lastInk = -1;
    // Looks only at the part left of the progress widget. Ink is more than 80 grey levels darker
    // than the plain pixel: with a plain value of 240, 159 counts and 160 does not. Columns run
    // left to right, so the last hit is the rightmost, and -1 means no ink at all.
    for (int x = 0; x < progress->x(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < plain - 80)
                lastInk = x;
    EXPECT_GT(lastInk, 0) << "the message shows";
    // With the label at x = 300, the last inked column may be 292 at most.
    EXPECT_GE(labelLeft - lastInk, 8) << "room between the message and the operation's text";
    oxApp->finishProgress();
}

TEST_F(MainWindowTest, AFinishedOperationTakesItsStatusTextAlong)
{
    QStatusBar* status = window->statusBar();
    struct Case {
        const char* during;
        const char* after;
    };
    // A message shown while the operation ran stays: it says how it ended.
    for (const Case& c : {Case{nullptr, ""}, Case{"Saving failed: disk full", "Saving failed: disk full"}}) {
        oxApp->startProgress(QStringLiteral("Saving textures"), 10, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(status->currentMessage(), QStringLiteral("Saving textures"));
        if (c.during)
            oxApp->statusLine(QLatin1String(c.during));
        oxApp->finishProgress();
        QCoreApplication::processEvents();
        EXPECT_EQ(status->currentMessage(), QLatin1String(c.after));
    }
}

TEST_F(MainWindowTest, UndoAndRedoEntriesCarryTheCaptions)
{
    OxAction* undo = window->getActionMgr()->findAction(QStringLiteral("OxUndoAction"));
    OxAction* redo = window->getActionMgr()->findAction(QStringLiteral("OxRedoAction"));
    ASSERT_TRUE(undo && redo);
    EXPECT_TRUE(window->findMenu(QStringLiteral("Edit"))->actions().contains(undo));
    // The stack is global, so steps left from earlier would give the entries a caption.
    oxUndoStack->clear();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));

    // Starts at 1 as if the change were already made. push() does not run redo(): the value stays
    // 1, undo makes it 0 and redo makes it 1 again.
    int value = 1;
    {
        // The inner block ends the hold before the entries are checked. accept() closes the step
        // and names it.
        OxUndoStackHold hold;
        ASSERT_TRUE(oxUndoStack->push(new CountingUndoItem(&value)));
        hold.accept(QStringLiteral("Move Figure"));
    }
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Move Figure"));
    EXPECT_FALSE(redo->isEnabled());

    undo->trigger();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Move Figure"));
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    redo->trigger();
    EXPECT_EQ(value, 1);
    // The item points to the local `value`, so it has to leave the stack before the test returns.
    oxUndoStack->clear();
}

TEST_F(MainWindowTest, FileQuestionsAreAnsweredThroughTheSeam)
{
    QTemporaryDir folder;
    QString chosen;
    OxQuestions::queueFile(folder.filePath(QStringLiteral("scene")));
    ASSERT_TRUE(window->doFileDialog(false, QStringLiteral("Save Scene"), folder.path(),
                                     OxFileFilter(QStringLiteral("KYX Files"), QStringLiteral("kyx")), chosen));
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("scene.kyx")));

    // A name with the extension of another offered type keeps it; any other
    // name gets the first type's.
    OxFileFilter types(QStringLiteral("COLLADA"), QStringLiteral("dae"));
    types.newFilter(QStringLiteral("Universal 3D"));
    types.addExtension(QStringLiteral("u3d"));
    // Pairs of the name typed and the name given back. "obj" is not among the offered types, so
    // the extension is added after it and does not replace it.
    const std::pair<const char*, const char*> names[] = {
        {"scene.u3d", "scene.u3d"}, {"scene.dae", "scene.dae"}, {"scene.obj", "scene.obj.dae"}, {"scene", "scene.dae"}};
    for (const auto& [typed, saved] : names) {
        QString path;
        OxQuestions::queueFile(folder.filePath(QLatin1String(typed)));
        ASSERT_TRUE(window->doFileDialog(false, QStringLiteral("Export"), folder.path(), types, path));
        EXPECT_EQ(path, folder.filePath(QLatin1String(saved))) << typed;
    }

    OxQuestions::queueCancel();
    QString image = QStringLiteral("old.png");
    EXPECT_FALSE(window->doImageDialog(true, image));
    // Cancel also empties the name passed in, so a caller that still needs the old one has to keep
    // a copy.
    EXPECT_TRUE(image.isEmpty());

    // Replacing an existing file asks first.
    QFile existing(chosen);
    // The dialog only gives a name and writes nothing, so the file has to be made here before
    // there is anything to replace.
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(window->checkExistingFile(chosen));
    OxQuestions::queueButton(QMessageBox::Yes);
    EXPECT_TRUE(window->checkExistingFile(chosen));
    // A file that does not exist and an empty path are both settled without a question, one with
    // yes and the other with no, so no answers are queued for them.
    EXPECT_TRUE(window->checkExistingFile(folder.filePath(QStringLiteral("new.kyx"))));
    EXPECT_FALSE(window->checkExistingFile(QString()));
    // No answer left over and no unexpected question: together they show that each question asked
    // had its answer waiting.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(MainWindowTest, FullScreenShowsOnlyTheViewportsAndEveryWayLeadsBack)
{
    auto* dock = window->getPaneMgr()->findPane(QStringLiteral("OxTestPane"))->getDock();
    ASSERT_TRUE(dock->isVisible());
    // An action with a shortcut that switches full screen, as a user may assign one.
    QAction toggle(QStringLiteral("Full Screen"));
    toggle.setShortcut(QKeySequence(Qt::Key_F11));
    QObject::connect(&toggle, &QAction::triggered, window, &OxMainWindow::goFullScreen);
    // A shortcut works only for an action that belongs to a widget, so the window has to hold it.
    window->addAction(&toggle);
    QWidget* viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
    QList<QToolBar*> bars;
    // Keeps just the bars visible now, as a bar that was hidden before need not appear after full
    // screen.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->isVisible())
            bars << bar;
    const QSize normalSize = window->size();

    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    // Each way starts in full screen and has to leave it. The lambdas refer to local variables and
    // are called only within this test.
    const Way ways[] = {
        {"a second call", [&] { window->goFullScreen(); }},
        {"Esc in the viewport", [&] { QTest::keyClick(viewport, Qt::Key_Escape); }},
        {"Esc in the window", [&] { QTest::keyClick(window, Qt::Key_Escape); }},
        {"the action's shortcut", [&] { QTest::keyClick(viewport, Qt::Key_F11); }},
    };
    for (const Way& way : ways) {
        // Without a window manager the window becomes active only when told so; shortcuts need that.
        QApplication::setActiveWindow(window);
        viewport->setFocus();
        QTest::keyClick(viewport, Qt::Key_F11);
        // Two separate states: the window's own record of the mode and Qt's window state. They
        // have to agree both on the way in and on the way out.
        EXPECT_TRUE(window->isInFullScreen()) << way.name;
        EXPECT_TRUE(window->isFullScreen()) << way.name;
        EXPECT_FALSE(dock->isVisible()) << way.name;
        EXPECT_FALSE(window->menuBar()->isVisible()) << way.name;
        way.leave();
        // Window state, layout and size may change through events, so these are handled before the
        // checks.
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isInFullScreen()) << way.name;
        EXPECT_FALSE(window->isFullScreen()) << way.name;
        EXPECT_TRUE(dock->isVisible()) << way.name;
        EXPECT_TRUE(window->menuBar()->isVisible()) << way.name;
        EXPECT_TRUE(window->statusBar()->isVisible()) << way.name;
        for (QToolBar* bar : bars)
            EXPECT_TRUE(bar->isVisible()) << way.name << ": " << qPrintable(bar->objectName());
        // Leaving full screen has to restore the former size too, or the window would drift from
        // one round to the next.
        EXPECT_EQ(window->size(), normalSize) << way.name;
    }
    // Outside full screen Esc is left to the widgets.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isInFullScreen());
}

TEST_F(MainWindowTest, LimitsQuestionTakesTheQueuedAnswer)
{
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(window->askTurnOffLimits());
    OxQuestions::queueButton(QMessageBox::Yes);
    EXPECT_TRUE(window->askTurnOffLimits());
    // Unanswered, the question keeps the values the file holds.
    EXPECT_TRUE(window->askTurnOffLimits());
    // The first two calls used up the queued answers, so only the third one is recorded. It gives
    // the same result as Yes.
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
}

namespace scenefiles {

// Names come in scene order, so the comparisons below check the order of the nodes as well as
// their number.
QStringList nodeNames()
{
    QStringList names;
    for (int i = 0; i < oxScene->getNumNodes(); ++i)
        names << oxScene->getNode(i)->getName();
    return names;
}

QAction* fileMenuEntry(OxMainWindow* window, const QString& text)
{
    // An entry that opens a submenu may also be found by the submenu's title. The text has to
    // match exactly, with any "&" in it, as in "Open &Recent".
    for (QAction* entry : window->findMenu(QStringLiteral("File"))->actions())
        if (entry->text() == text || (entry->menu() && entry->menu()->title() == text))
            return entry;
    // ADD_FAILURE() marks the test as failed without returning, which an ASSERT could not do in a
    // function that returns a value.
    ADD_FAILURE() << "no File menu entry " << text.toStdString();
    return nullptr;
}

} // namespace scenefiles

TEST_F(MainWindowTest, MenusHaveTheirOwnAltKeysAndOneViewMenu)
{
    // A plug-in's "&View" and the core's "View" are one menu.
    auto* view = new OxAction(QStringLiteral("Plug-in View Entry"));
    // The second argument asks for the menu to be made if it is missing. The "&" must not count in
    // the lookup, or a second View menu would appear.
    QMenu* menu = window->findMenu(QStringLiteral("&View"), true);
    EXPECT_EQ(menu, window->findMenu(QStringLiteral("View")));
    menu->addAction(view);
    // A new top-level menu gets an Alt key of its own.
    window->findMenu(QStringLiteral("Figure"), true);
    QStringList titles, keys;
    for (QAction* entry : window->menuBar()->actions()) {
        const QString text = entry->text();
        titles << QString(text).remove(QLatin1Char('&'));
        const int at = text.indexOf(QLatin1Char('&'));
        // Stops here because without an "&" the index is -1, and the first letter would be taken
        // for the key.
        ASSERT_GE(at, 0) << "no Alt key in " << text.toStdString();
        // The letter after the "&", in lower case because Alt keys ignore case: "&File" gives "f".
        keys << text.mid(at + 1, 1).toLower();
    }
    EXPECT_EQ(titles.count(QStringLiteral("View")), 1) << titles.join(' ').toStdString();
    // A set drops repeated keys: f, e, f would leave 2 of 3, so equal sizes mean that no key is
    // used twice.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(' ').toStdString();
    EXPECT_EQ(window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    // Deleting the action also takes it out of the View menu, which stays in use below.
    delete view;

    // The Select and Transform tools are offered side by side; the 3D view is reachable from the View menu.
    for (const char* tool : {"OxPickToolAction", "OxTransformToolAction"}) {
        OxAction* action = window->getActionMgr()->findAction(QLatin1String(tool));
        ASSERT_NE(action, nullptr) << tool;
        EXPECT_TRUE(window->findMenu(QStringLiteral("Tools"))->actions().contains(action)) << tool;
    }
    window->getActionMgr()->findAction(QStringLiteral("OxTransformToolAction"))->trigger();
    EXPECT_STREQ(window->getViewportMgr()->getActiveTool()->metaObject()->className(), "OxTransformTool");
    OxAction* threeD = window->getActionMgr()->findAction(QStringLiteral("Ox3DViewAction"));
    ASSERT_NE(threeD, nullptr);
    EXPECT_TRUE(window->findMenu(QStringLiteral("View"))->actions().contains(threeD));
}

TEST_F(MainWindowTest, SceneFilesAreMadeOpenedAndSavedFromTheFileMenu)
{
    using namespace scenefiles;
    oxScene->clear();
    oxUndoStack->clear();
    // Comes last, because changes to the scene set the modified mark, as addNode() does below.
    window->getSceneFileMgr()->setModified(false);
    QTemporaryDir folder;
    auto trigger = [&](const char* text) { fileMenuEntry(window, QString::fromLatin1(text))->trigger(); };
    // Gives the title as a user sees it: Qt shows the "[*]" placeholder as a star while the window
    // is modified and leaves it out otherwise.
    auto title = [&] { return window->windowTitle().replace(QLatin1String("[*]"), window->isWindowModified() ? "*" : ""); };
    EXPECT_EQ(title(), QStringLiteral("Untitled - Nuvora"));

    // A change marks the title; Save asks for a name the first time.
    oxScene->addNode(new OxNode(QStringLiteral("Box")));
    EXPECT_EQ(title(), QStringLiteral("Untitled* - Nuvora"));
    OxQuestions::queueFile(folder.filePath(QStringLiteral("first")));
    trigger("Save");
    // The name was typed without an extension, and Save adds the scene type's.
    const QString first = folder.filePath(QStringLiteral("first.kys"));
    ASSERT_TRUE(QFileInfo::exists(first));
    EXPECT_EQ(title(), QStringLiteral("first.kys - Nuvora"));

    // New on a changed scene: Cancel keeps it, Discard empties it.
    oxScene->addNode(new OxNode(QStringLiteral("Ball")));
    OxQuestions::queueButton(QMessageBox::Cancel);
    trigger("New");
    EXPECT_EQ(nodeNames(), QStringList({"Box", "Ball"}));
    EXPECT_EQ(title(), QStringLiteral("first.kys* - Nuvora"));
    OxQuestions::queueButton(QMessageBox::Discard);
    trigger("New");
    EXPECT_TRUE(nodeNames().isEmpty());
    // New also lets go of the file name, so a later Save would not go to first.kys.
    EXPECT_EQ(title(), QStringLiteral("Untitled - Nuvora"));

    // Open brings back what was saved.
    OxQuestions::queueFile(first);
    trigger("Open...");
    EXPECT_EQ(nodeNames(), QStringList({"Box"}));
    EXPECT_EQ(title(), QStringLiteral("first.kys - Nuvora"));

    // Save As writes a second file; both are recent, the newest first.
    OxQuestions::queueFile(folder.filePath(QStringLiteral("second.kys")));
    window->findMenu(QStringLiteral("File/Save As"))->actions().first()->trigger();
    const QString second = folder.filePath(QStringLiteral("second.kys"));
    // Only the first two are compared, because the list may hold files from earlier runs or tests.
    EXPECT_EQ(window->getSceneFileMgr()->getRecentFiles().mid(0, 2), QStringList({second, first}));

    // Opening a recent file from a changed scene, answered Save: the change is kept in its file.
    oxScene->addNode(new OxNode(QStringLiteral("Cone")));
    // Lets the Open Recent menu take in the file just saved before its entries are read.
    QCoreApplication::processEvents();
    QMenu* recent = fileMenuEntry(window, QStringLiteral("Open &Recent"))->menu();
    ASSERT_GE(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions().at(1)->text().endsWith(QLatin1String("first.kys")));
    // The current file is second.kys, so Save writes Box and Cone there without asking for a name.
    // Only then is first.kys opened, which has just Box.
    OxQuestions::queueButton(QMessageBox::Save);
    recent->actions().at(1)->trigger();
    EXPECT_EQ(nodeNames(), QStringList({"Box"}));
    EXPECT_EQ(title(), QStringLiteral("first.kys - Nuvora"));
    // A scene of its own reads the file back, so the window's scene stays as it is.
    OxScene saved;
    ASSERT_EQ(saved.loadScene(second), OxScene::Ok);
    ASSERT_EQ(saved.getNumNodes(), 2);
    EXPECT_EQ(saved.getNode(1)->getName(), QStringLiteral("Cone"));

    // Exit on a changed scene asks too; Cancel keeps the window open.
    oxScene->addNode(new OxNode(QStringLiteral("Cube")));
    OxQuestions::queueButton(QMessageBox::Cancel);
    trigger("Exit");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join(' ').toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().join(' ').contains(QLatin1String("Save changes to first.kys?")));
    oxScene->clear();
    window->getSceneFileMgr()->setModified(false);
}

// File > Open takes presets too: a preset changes the scene as it is, in one
// undo step, without asking to save the scene first or becoming its file; a
// failing one is shown and changes nothing.
TEST_F(MainWindowTest, OpenAppliesAPresetToTheSceneAsItIs)
{
    using namespace scenefiles;
    oxScene->clear();
    oxUndoStack->clear();
    window->getSceneFileMgr()->setModified(false);
    QTemporaryDir folder;
    // The file is closed when the local QFile goes out of scope, so the text is on disk before the
    // preset is opened.
    const auto writePreset = [&](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString ball = writePreset("ball.kya", "beginUndo();\nvar b = new OxNode(); b.setName( 'Ball' ); Scene.addNode( b );\n"
                                                 "acceptUndo( '\"ball.kya\"' );\n");
    // Adds a node before it throws, so the test shows that a failed preset's finished part is
    // taken back too.
    const QString broken = writePreset("broken.kya", "Scene.addNode( new OxNode() );\nthrow new Error( 'the preset broke' );\n");
    oxScene->addNode(new OxNode(QStringLiteral("Box")));
    const QStringList recent = window->getSceneFileMgr()->getRecentFiles();

    // Empties the list of asked questions, which the checks below count from here.
    OxQuestions::reset();
    OxQuestions::queueFile(ball);
    fileMenuEntry(window, QStringLiteral("Open..."))->trigger();
    EXPECT_EQ(nodeNames(), QStringList({"Box", "Ball"}));
    // The file dialog is the only question, although Box has left the scene modified.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Open Scene")));
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Apply Preset ball.kya"));
    EXPECT_TRUE(window->getSceneFileMgr()->getFilePath().isEmpty());
    EXPECT_TRUE(window->getSceneFileMgr()->isModified());
    EXPECT_EQ(window->getSceneFileMgr()->getRecentFiles(), recent);

    const int steps = oxUndoStack->count();
    OxQuestions::queueFile(broken);
    // Answers the message that reports the failure.
    OxQuestions::queueButton(QMessageBox::Ok);
    fileMenuEntry(window, QStringLiteral("Open..."))->trigger();
    EXPECT_EQ(nodeNames(), QStringList({"Box", "Ball"}));
    EXPECT_EQ(oxUndoStack->count(), steps);
    // One question from the first preset and two from the broken one: its file dialog and the
    // error message.
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 3);
    EXPECT_TRUE(OxQuestions::askedQuestions().last().startsWith(QLatin1String("Apply Preset: Script error in ")))
        << OxQuestions::askedQuestions().last().toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().last().contains(QLatin1String("the preset broke")));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());

    // A single undo takes the whole preset back and leaves Box, which was there before it.
    oxUndoStack->undo();
    EXPECT_EQ(nodeNames(), QStringList({"Box"}));
    oxScene->clear();
    window->getSceneFileMgr()->setModified(false);
}

} // namespace
