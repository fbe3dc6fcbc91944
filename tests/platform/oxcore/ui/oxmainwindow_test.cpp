#include "oxmainwindow.h"

#include "ox3dviewport.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfilefilter.h"
#include "oxpanemgr.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxtestuiclasses.h"
#include "oxuitestutil.h"
#include "oxundoitem.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerTestUiPlugin();
        OxQuestions::reset();
        // A question nobody queued an answer for must not wait for a user.
        OxQuestions::setUnattended(true);
        window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        oxApp->destroyInterface();
        OxQuestions::reset();
    }
    OxMainWindow* window = nullptr;
};

// A change that only counts its undos and redos.
class CountingUndoItem : public OxUndoItem {
public:
    explicit CountingUndoItem(int* value) : m_value(value) {}
    void undo() override { --*m_value; }
    void redo() override { ++*m_value; }

private:
    int* m_value;
};

TEST_F(MainWindowTest, OpensWithViewportAndSavesScreenshot)
{
    EXPECT_EQ(oxApp->getInterface(), window);
    Ox3DViewport* viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewport));
    QTest::qWait(50);
    const QImage screenshot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    oxtest::saveArtefact(screenshot, QStringLiteral("main-window.png"));
    ASSERT_FALSE(screenshot.isNull());

    // The viewport shows its background around the ground grid.
    const QRect area(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    const QImage shown = screenshot.copy(area);
    EXPECT_GT(oxtest::colourShare(shown, viewport->getBackground()), 0.3);
    EXPECT_LT(oxtest::colourShare(shown, viewport->getBackground()), 0.99);
}

TEST_F(MainWindowTest, PluginPanesAndActionsAppearInDocksAndMenus)
{
    OxPane* pane = window->getPaneMgr()->findPane(QStringLiteral("OxTestPane"));
    ASSERT_NE(pane, nullptr);
    auto* dock = qobject_cast<QDockWidget*>(pane->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("OxTestPane"));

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
    paneAction->trigger();
    EXPECT_EQ(paneAction->isChecked(), dock->isVisible());
    paneAction->trigger();
    EXPECT_EQ(paneAction->isChecked(), dock->isVisible());

    // The pane's options menu holds its actions by class name.
    auto* options = dock->findChild<QToolButton*>(QStringLiteral("PaneOptionsButton"));
    ASSERT_NE(options, nullptr);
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
    ASSERT_TRUE(window->getViewportMgr()->setActiveTool(QStringLiteral("OxTestGizmoTool")));
    EXPECT_FALSE(select->isChecked());
    select->trigger();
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
    pane->counter = 42;
    auto* dock = qobject_cast<QDockWidget*>(pane->parentWidget());
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->show();
    ASSERT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);

    oxApp->destroyInterface();
    window = oxApp->createInterface();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    auto* restored = qobject_cast<OxTestPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxTestPane")));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->counter, 42);
    auto* restoredDock = qobject_cast<QDockWidget*>(restored->parentWidget());
    EXPECT_EQ(window->dockWidgetArea(restoredDock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(restoredDock->isVisible());
}

TEST_F(MainWindowTest, DamagedSavedLayoutIsIgnored)
{
    oxApp->destroyInterface();
    OxAppSettings saved(QStringLiteral("MainWindow"));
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
    std::thread worker([&] {
        oxApp->startProgress(QStringLiteral("Working hard"), 1000, true);
        started = true;
        for (int i = 0; i < 100000 && !oxApp->progressIsCancelled(); ++i) {
            if (i < 900)
                oxApp->stepProgress(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sawCancel = oxApp->progressIsCancelled();
        oxApp->finishProgress();
    });
    const bool shown = QTest::qWaitFor([&] { return progress->isVisible() && progress->getBar()->value() > 0; }, 10000);
    EXPECT_TRUE(shown);
    EXPECT_EQ(progress->getLabel()->text(), QStringLiteral("Working hard"));
    EXPECT_TRUE(progress->getCancelButton()->isVisible());
    QTest::mouseClick(progress->getCancelButton(), Qt::LeftButton);
    worker.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress->isVisible(); }, 5000));
}

TEST_F(MainWindowTest, UndoAndRedoEntriesCarryTheCaptions)
{
    OxAction* undo = window->getActionMgr()->findAction(QStringLiteral("OxUndoAction"));
    OxAction* redo = window->getActionMgr()->findAction(QStringLiteral("OxRedoAction"));
    ASSERT_TRUE(undo && redo);
    EXPECT_TRUE(window->findMenu(QStringLiteral("Edit"))->actions().contains(undo));
    oxUndoStack->clear();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));

    int value = 1;
    {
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

    OxQuestions::queueCancel();
    QString image = QStringLiteral("old.png");
    EXPECT_FALSE(window->doImageDialog(true, image));
    EXPECT_TRUE(image.isEmpty());

    // Replacing an existing file asks first.
    QFile existing(chosen);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(window->checkExistingFile(chosen));
    OxQuestions::queueButton(QMessageBox::Yes);
    EXPECT_TRUE(window->checkExistingFile(chosen));
    EXPECT_TRUE(window->checkExistingFile(folder.filePath(QStringLiteral("new.kyx"))));
    EXPECT_FALSE(window->checkExistingFile(QString()));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
}

TEST_F(MainWindowTest, FullScreenShowsOnlyTheViewportsAndComesBack)
{
    auto* dock = qobject_cast<QDockWidget*>(window->getPaneMgr()->findPane(QStringLiteral("OxTestPane"))->parentWidget());
    ASSERT_TRUE(dock->isVisible());
    window->goFullScreen();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(window->menuBar()->isVisible());
    window->goFullScreen();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(window->menuBar()->isVisible());
}

TEST_F(MainWindowTest, LimitsQuestionTakesTheQueuedAnswer)
{
    OxQuestions::queueButton(QMessageBox::No);
    EXPECT_FALSE(window->askTurnOffLimits());
    OxQuestions::queueButton(QMessageBox::Yes);
    EXPECT_TRUE(window->askTurnOffLimits());
    // Unanswered, the question keeps the values the file holds.
    EXPECT_TRUE(window->askTurnOffLimits());
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
}

} // namespace
