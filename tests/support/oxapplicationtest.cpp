/*
 * Drives the real main window the way a user would, through menus, panes, keys and mouse events.
 * SetUp() initializes the application once a process and creates the window for each test;
 * TearDown() saves a picture of it. Dialogs are answered in advance: a helper queues the answers
 * in OxQuestions and then triggers the menu item that asks. Input helpers end in settle() or
 * wait(), so a test can look at the result as soon as they return.
 */
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxmainwindow.h"
#include "oxproperty.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxslider.h"
#include "oxsliderpropertywgt.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace oxtest {

namespace {

// A menu text as the user reads it: without mnemonics, shortcuts or the dots' spelling.
QString readable(QString text)
{
    // "&Import...\tCtrl+I" becomes "Import…". Callers pass both sides of a comparison through
    // here, so either spelling of the dots matches.
    text.remove(QLatin1Char('&'));
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("..."), QStringLiteral("\u2026"));
    return text.trimmed();
}

QAction* childAction(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions)
        if (!action->isSeparator() && readable(action->text()) == readable(text))
            return action;
    return nullptr;
}

QString testName()
{
    // There is no current test outside a running one, hence the fallback name.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QStringLiteral("application");
    // Parameterised tests have "/" in their names ("Kinds/Suite.Test/case"): not in a file name.
    QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
    // "Kinds/Suite.Test/case" becomes "Kinds-Suite.Test-case".
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

} // namespace

void ApplicationTest::SetUp()
{
    // As the launcher starts: every staged plug-in and the renderers, once a process.
    static const bool started = [] {
        // The static keeps the result of this one run, so if no plug-in loaded, every later test
        // in the process fails at the assertion below as well.
        oxApp->initialize();
        oxApp->destroyInterface();
        return oxApp->getNumPlugins() > 0;
    }();
    ASSERT_TRUE(started) << "no staged plug-in loaded from " << oxApp->getPluginsPath().toStdString();
    OxQuestions::setUnattended(true);
    oxApp->setRunning(true);
    // Each test meets the window as on a first start, not in the layout an
    // earlier test left (a pane it raised and widened, say).
    OxAppSettings windowLayout{QStringLiteral("MainWindow")};
    windowLayout.removeValue(QStringLiteral("State"));
    windowLayout.removeValue(QStringLiteral("Geometry"));
    window = oxApp->createInterface();
    // A failed assertion leaves SetUp() at once, and googletest then skips the test body; the
    // lines below may rely on the window.
    ASSERT_NE(window, nullptr);
    window->resize(1280, 900);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    wait(200);
    // The mouse and key helpers use viewport() without checking it, so no test body starts without
    // one.
    ASSERT_NE(viewport(), nullptr);
}

void ApplicationTest::TearDown()
{
    // TearDown() also runs after a failed SetUp(), when there may be no window. The picture is
    // taken before the base class tears down.
    if (window)
        saveArtefact(QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage(),
                     testName() + QStringLiteral(".png"));
    MainWindowTest::TearDown();
}

QAction* ApplicationTest::menuAction(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QList<QAction*> actions = window->menuBar()->actions();
    QAction* found = nullptr;
    // For "File/Import..." the first round looks for "File" in the menu bar and the second for
    // "Import..." in that item's menu. A part before the last that has no menu ends the search
    // with null.
    for (const QString& part : parts) {
        if (found) {
            QMenu* menu = found->menu();
            if (!menu)
                return nullptr;
            // Menus filled on showing (recent files, windows) fill now.
            emit menu->aboutToShow();
            actions = menu->actions();
        }
        found = childAction(actions, part);
        if (!found)
            return nullptr;
    }
    return found;
}

void ApplicationTest::triggerMenu(const QString& path)
{
    QAction* action = menuAction(path);
    ASSERT_NE(action, nullptr) << "no menu item " << path.toStdString();
    // trigger() does nothing on a disabled action, so without this check the test would carry on
    // as if the command had run.
    ASSERT_TRUE(action->isEnabled()) << path.toStdString() << " is disabled";
    ASSERT_EQ(action->menu(), nullptr) << path.toStdString() << " is a submenu";
    // The assertions above leave only this function, not the test that called it; callers check
    // the outcome themselves.
    action->trigger();
    settle();
}

QWidget* ApplicationTest::showPane(const QString& title)
{
    for (QDockWidget* dock : window->findChildren<QDockWidget*>())
        if (readable(dock->windowTitle()) == readable(title)) {
            dock->show();
            // show() alone can leave a tabbed dock behind its neighbours; raise() brings it to the
            // front.
            dock->raise();
            settle();
            return dock->widget();
        }
    return nullptr;
}

void ApplicationTest::typeInParameters(OxProperty* property, const QString& text)
{
    QWidget* pane = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(pane, nullptr);
    OxSlider* slider = nullptr;
    // A row qualifies when it is a slider row, visible and bound to `property`. The loop does not
    // stop at a match, so the last of several rows is used.
    for (OxPropertyWgt* row : pane->findChildren<OxPropertyWgt*>())
        if (auto* sliderRow = qobject_cast<OxSliderPropertyWgt*>(row);
            sliderRow && row->isVisible() && row->getProperties().contains(property))
            slider = sliderRow->getSlider();
    ASSERT_NE(slider, nullptr) << "no row of " << property->getLabel().toStdString();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, slider->sliderRect().center());
    // The editor is looked up after the click, as the click is what opens it.
    auto* editor = slider->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "a click on the value opens its editor";
    // Selecting the old text makes the keys replace it: typing 5 over 12 gives 5 rather than an
    // addition to 12. Return then commits the value.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

void ApplicationTest::pressKeys(const QKeySequence& keys)
{
    Ox3DViewport* view = viewport();
    // Focus comes first because shortcuts limited to a widget or its children match by where the
    // focus is.
    view->setFocus(Qt::OtherFocusReason);
    QTest::keySequence(view, keys);
    settle();
}

Ox3DViewport* ApplicationTest::viewport() const
{
    // Looked up on each call, so the helpers follow a change of the active viewport. Null when
    // none is active.
    OxViewport* active = window->getViewportMgr()->getActiveViewport();
    return active ? active->get3DViewport() : nullptr;
}

QPoint ApplicationTest::viewportPoint(const OxVec3& world) const
{
    return viewportPointOf(*viewport(), world);
}

void ApplicationTest::sendMouse(QWidget* view, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers)
{
    // As Qt reports them: a move has no button of its own but the left one held, while a release
    // names the left button and no longer counts it among those held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held, modifiers);
    QCoreApplication::sendEvent(view, &event);
    settle();
}

void ApplicationTest::click(const QPoint& at, Qt::KeyboardModifiers modifiers)
{
    sendMouse(viewport(), QEvent::MouseButtonPress, at, modifiers);
    sendMouse(viewport(), QEvent::MouseButtonRelease, at, modifiers);
}

void ApplicationTest::drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers, int steps)
{
    dragOver(viewport(), from, to, modifiers, steps);
}

void ApplicationTest::drag(QWidget* widget, const QPoint& from, const QPoint& to, int steps)
{
    dragOver(widget, from, to, Qt::NoModifier, steps);
}

void ApplicationTest::dragOver(QWidget* widget, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers, int steps)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, modifiers);
    // The moves are evenly spaced: 80 pixels in 8 steps go 10, 20 and so on to 80. The last step
    // lands exactly on `to`, where the release follows. With 0 steps there is a press and a
    // release without moves.
    for (int i = 1; i <= steps; ++i) {
        sendMouse(widget, QEvent::MouseMove, from + (to - from) * i / steps, modifiers);
        // The pause delivers events between moves, so 8 steps take at least 160 ms.
        wait(20);
    }
    sendMouse(widget, QEvent::MouseButtonRelease, to, modifiers);
}

void ApplicationTest::importFile(const QString& path)
{
    // Answers queued earlier by the test are counted first, so that only a surplus over them is
    // taken as left over from this import. With none before, two are queued here; if the file
    // dialog takes one, 1 > 0 leads to the reset.
    const int pending = OxQuestions::pendingAnswers();
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    triggerMenu(QStringLiteral("File/Import..."));
    // An importer without options leaves its OK unused: it must not answer a later question.
    if (OxQuestions::pendingAnswers() > pending) {
        // The questions are read before reset(), so the check below still sees what was asked.
        const QStringList asked = OxQuestions::askedQuestions();
        OxQuestions::reset();
        EXPECT_FALSE(asked.isEmpty()) << "File > Import asked nothing";
    }
}

void ApplicationTest::exportTo(const QString& path)
{
    // Starting from a reset keeps leftover answers from being used in place of the path and the OK
    // queued here.
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    triggerMenu(QStringLiteral("File/Export..."));
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
}

OxSkeleton* ApplicationTest::importSampleFigure()
{
    // The count before the import doubles as the index of the new figure: with 2 skeletons before,
    // there must be 3 after, and the new one is number 2. Any other count gives null.
    const int before = oxScene->getNumSkeletons();
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2"));
    if (oxScene->getNumSkeletons() != before + 1)
        return nullptr;
    // Framing brings the figure into view, which picking one of its bones with click() depends on.
    viewport()->frameCamera();
    settle();
    return oxScene->getSkeleton(before);
}

void ApplicationTest::sendChestTo(const QString& modeller, OxSkeleton* figure, const std::function<bool()>& launched)
{
    const QString send = QStringLiteral("File/Send to %1...").arg(modeller);
    // Nothing may be selected for the first trigger, as that is the case in which the launch
    // question comes.
    oxScene->selectAllNodes(false);
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Yes);
    triggerMenu(send);
    // No answer left means the queued Yes was used; the next check makes sure it was the launch
    // question that took it.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "\"Launch " << modeller.toStdString() << "\" was not asked";
    EXPECT_TRUE(OxQuestions::askedQuestions().join('\n').contains(QStringLiteral("Launch ") + modeller))
        << OxQuestions::askedQuestions().join('\n').toStdString();
    if (launched)
        ASSERT_TRUE(waitUntil(launched)) << modeller.toStdString() << " was not started";
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_TRUE(chest);
    // The pick goes through the centre of the chest's world bounding box, so the chest must be in
    // view with nothing in front of it there. The assertion below confirms the hit before the
    // second send relies on it.
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chest);
    triggerMenu(send);
}

QString ApplicationTest::screenshot(const QString& step)
{
    // Pending work is handled first, so the picture shows the state after the last step.
    settle();
    return saveArtefact(QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage(),
                        testName() + QLatin1Char('-') + step + QStringLiteral(".png"));
}

void ApplicationTest::wait(int ms)
{
    QElapsedTimer waited;
    waited.start();
    // The body runs before the test, so events are processed at least once even for 0 ms. Each
    // turn is given up to 10 ms, and a slow handler can make the wait longer than `ms`.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (waited.elapsed() < ms);
}

} // namespace oxtest
