// Render > Render to Image in the shown main window.
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxdelightrenderer.h"
#include "oxdelightrenderscene.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxrenderimagewindow.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RenderToImageTest : public oxtest::MainWindowTest {};

// Pixels where one channel clearly leads the other two.
int countLeading(const QImage& image, int channel)
{
    // The margin of 40 keeps grey and mixed pixels out. For channel 0, (200, 100, 100) counts,
    // while (140, 100, 20) does not, since 140 is not above 100 + 40. The modulo wraps round, so
    // channel 2 is compared with 0 and 1.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int values[] = {c.red(), c.green(), c.blue()};
            if (values[channel] > values[(channel + 1) % 3] + 40 && values[channel] > values[(channel + 2) % 3] + 40)
                ++count;
        }
    return count;
}

TEST_F(RenderToImageTest, ASceneWithoutCamerasRendersThroughTheViewportAtTheSizeOfTheOptions)
{
    oxtest::buildShadowScene(*oxScene);
    // Done after the scene is built, so that cameras the builder may have added are gone as well.
    oxScene->removeAllCameras();
    ASSERT_EQ(oxScene->getNumCameras(), 0);
    OxRenderMgr* renderMgr = oxApp->getRenderMgr();
    renderMgr->addRenderer(new OxDelightRenderer);
    ASSERT_TRUE(renderMgr->setActiveRenderer(QStringLiteral("OxDelightRenderer")));
    OxViewport* viewport = oxApp->getViewportMgr()->getActiveViewport();
    ASSERT_NE(viewport, nullptr);
    Ox3DViewport* view = viewport->get3DViewport();
    // The cast gives the null pointer the type OxCamera*. With no camera set, the view itself has
    // to supply the picture's viewpoint.
    view->setCamera(static_cast<OxCamera*>(nullptr));
    view->frameCamera();
    settle();

    OxRenderOptions* options = renderMgr->getRenderOptions();
    // The options belong to the application's render manager and outlive this test, so the old
    // size is kept to be put back.
    const QSize before = options->getImageSize();
    const QSize size(160, 120);
    ASSERT_NE(view->size(), size) << "the size must not be the viewport's by chance";
    options->setImageSize(size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no-camera.png"));
    QAction* entry = nullptr;
    for (QAction* action : window->findMenu(QStringLiteral("Render"))->actions())
        if (action->text() == QStringLiteral("Render to Image..."))
            entry = action;
    ASSERT_NE(entry, nullptr);
    // The answer must be queued before the trigger, because the menu action asks for the file name
    // while it runs.
    OxQuestions::queueFile(path);
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    entry->trigger();
    settle();
    // Put back ahead of the checks below, as a failing ASSERT leaves the test at once.
    options->setImageSize(before);
    ASSERT_FALSE(status.isEmpty());
    // Only the last message is compared, so progress messages sent earlier do not matter.
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Rendered to %1").arg(path));

    const QImage image(path);
    // On failure the last 2000 characters of the log are printed to show why no picture was
    // written.
    ASSERT_FALSE(image.isNull()) << oxtest::readLog().right(2000).toStdString();
    oxtest::saveArtefact(image, QStringLiteral("render-without-camera.png"));
    EXPECT_EQ(image.size(), size);
    // The framed view sees the red sphere on the green ground.
    EXPECT_GT(countLeading(image, 0), 0);
    EXPECT_GT(countLeading(image, 1), 0);
    EXPECT_EQ(oxScene->getNumCameras(), 0) << "no camera left behind";

    // The finished picture is shown beside the main window.
    OxRenderImageWindow* shown = nullptr;
    // The menu action hands back no window, so it is searched for by type among the top-level
    // widgets; hidden ones are passed over.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<OxRenderImageWindow*>(widget))
            if (candidate->isVisible())
                shown = candidate;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getFileName(), path);
    // QImage compares size and pixels, so the window must show just what the file holds.
    EXPECT_EQ(shown->getImage(), image);
    EXPECT_FALSE(shown->isModal());
    shown->close();
}

} // namespace
