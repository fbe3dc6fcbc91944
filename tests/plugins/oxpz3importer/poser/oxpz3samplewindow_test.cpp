// The main window with the sample figure, as a new user first sees it.
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window once the viewport shows the shirt; `shown` receives the viewport's part.
QImage grabSampleWindow(OxMainWindow* window, Ox3DViewport* viewport, QImage* shown)
{
    return oxtest::grabWindowOnceDrawn(window, viewport, shown,
                                       [](const QImage& image) { return oxtest::sampleShirtShare(image) >= 0.005; });
}

class MainWindowSample : public oxtest::MainWindowTest {};

} // namespace

TEST_F(MainWindowSample, TheSampleFigureShowsInItsMaterialsInTheWindowAndInFullScreen)
{
    ASSERT_EQ(oxpz3test::importSampleFigure(), 0u);
    Ox3DViewport* viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
    viewport->frameCamera();
    settle();

    QImage shown;
    const QImage screenshot = grabSampleWindow(window, viewport, &shown);
    oxtest::saveArtefact(screenshot, QStringLiteral("main-window-sample.png"));
    EXPECT_GT(oxtest::sampleShirtShare(shown), 0.005) << "the shirt in its blue material";

    window->goFullScreen();
    settle();
    // Once the bars and docks are gone the viewport fills the window; the screen follows a little later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewport->mapTo(window, QPoint(0, 0)) == QPoint(0, 0); }, 30000));
    QTest::qWait(300);
    const QImage fullScreen = grabSampleWindow(window, viewport, &shown);
    oxtest::saveArtefact(fullScreen, QStringLiteral("main-window-sample-fullscreen.png"));
    EXPECT_GT(oxtest::sampleShirtShare(shown), 0.005) << "the shirt in its blue material";
    window->goFullScreen();
}
