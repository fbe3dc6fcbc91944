/*
 * Runs tests against a real main window and helps them judge what its viewport shows. The fixture
 * creates the window before each test and afterwards takes down the window, the scene and the undo
 * stack, so that no test sees another's state. The free functions turn screenshots and world
 * points into values a test can compare, and WarningCatcher records Qt's warnings through a
 * message handler.
 */
#include "oxmainwindowtest.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxundostack.h"
#include "oxvec3.h"
#include "oxviewcamera.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGLWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVector3D>

namespace oxtest {

QImage grabWindowOnceDrawn(QWidget* window, QWidget* viewport, QImage* shown, const std::function<bool(const QImage&)>& drawn)
{
    QImage screenshot;
    QElapsedTimer waited;
    waited.start();
    do {
        // The wait runs the event loop, which lets the window repaint between two screenshots.
        QTest::qWait(50);
        screenshot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        *shown = screenshot.copy(QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()));
    } while (!drawn(*shown) && waited.elapsed() < 30000);
    // A timeout is not reported: the last screenshot comes back all the same, so the caller has to
    // check `shown` itself.
    return screenshot;
}

QPoint viewportPointOf(const Ox3DViewport& view, const OxVec3& world)
{
    const OxViewCamera& camera = view.getCamera();
    const QRect area = view.rect();
    const QVector3D shown =
        QVector3D(world.x, world.y, world.z)
            .project(camera.getViewMatrix(), camera.getProjectionMatrix(float(area.width()) / float(area.height())), area);
    // project() measures y from the bottom, widgets from the top: in a view 400 high, 100 becomes
    // 300.
    return QPoint(qRound(shown.x()), area.height() - qRound(shown.y()));
}

double sampleShirtShare(const QImage& image)
{
    int shirt = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Blue must be bright and clearly ahead of red and green: (40, 70, 120) counts, while
            // a grey never does.
            shirt += c.blue() > 90 && c.blue() > c.red() + 60 && c.blue() > c.green() + 20;
        }
    // An image without pixels would otherwise divide by zero.
    return image.isNull() ? 0.0 : double(shirt) / (image.width() * image.height());
}

void MainWindowTest::SetUp()
{
    showMainWindow();
    // A failed ASSERT leaves only showMainWindow(), not its caller, hence the check here and in
    // makeViewportCurrent().
    if (!HasFatalFailure())
        settle();
}

void MainWindowTest::showMainWindow()
{
    OxQuestions::setUnattended(true);
    oxApp->setRunning(true);
    window = oxApp->createInterface();
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void MainWindowTest::makeViewportCurrent()
{
    showMainWindow();
    if (HasFatalFailure())
        return;
    auto* widget = window->findChild<QGLWidget*>();
    ASSERT_NE(widget, nullptr);
    widget->makeCurrent();
}

void MainWindowTest::TearDown()
{
    // The window goes first, so it is no longer there to follow the scene being emptied.
    oxApp->destroyInterface();
    oxScene->clear();
    oxUndoStack->clear();
    oxApp->setRunning(false);
    OxQuestions::reset();
}

void MainWindowTest::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

namespace {
// Qt's message handler is a plain function without a context pointer, so the catcher's state lives
// here.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void catchWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    // Messages of all types are passed on, so catching warnings does not hide them from the usual
    // output.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

// Only one catcher may live at a time: a second would clear the first one's list and store
// catchWarning() as its own previous handler, which would then call itself without end.
WarningCatcher::WarningCatcher()
{
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(catchWarning);
}

WarningCatcher::~WarningCatcher()
{
    qInstallMessageHandler(g_previousHandler);
}

QStringList WarningCatcher::warnings() const
{
    return g_warnings;
}

} // namespace oxtest
