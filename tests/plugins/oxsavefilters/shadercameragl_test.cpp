/*
 * Checks that a shader camera's avatar is visible in the scene view, and vanishes when the view
 * looks through that camera. The fixture adds a camera to the scene, draws into an image and
 * counts the avatar's grey pixels. The test counts twice, changing only the viewport's camera in
 * between.
 */
#include "frontview.h"
#include "ox3dviewport.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxshadercamera.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QGLWidget>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A shader camera in the scene, drawn by the scene drawer into an
// orthographic view of the origin.
class ShaderCameraGL : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        showMainWindow();
        auto* widget = window->findChild<QGLWidget*>();
        ASSERT_NE(widget, nullptr);
        // Drawing needs a current GL context, and the main window's widget provides it.
        widget->makeCurrent();
        camera = new OxShaderCamera;
        // Brings the camera to z = 0, near the origin that the view shows.
        camera->getZPosControl()->setValue(0.0f);
        oxScene->addNode(camera);
        drawer.setGroundVisible(false);
    }
    // The pixels in the avatar's grey after the scene is drawn for `viewport`.
    int greyPixelsDrawnFor(Ox3DViewport* viewport)
    {
        const int size = 128;
        const QImage image =
            oxtest::drawnFrontView(size, 20.0, [&] { drawer.draw(OxDrawStyle(OxDrawStyle::SmoothShadedStyle), viewport); });
        int grey = 0;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                const QRgb pixel = image.pixel(x, y);
                // The comparison adds 0 or 1. Red may be 151 to 155, but green and blue must equal
                // it exactly, so tinted pixels do not count.
                grey += qAbs(qRed(pixel) - 153) <= 2 && qGreen(pixel) == qRed(pixel) && qBlue(pixel) == qRed(pixel);
            }
        return grey;
    }

    OxShaderCamera* camera = nullptr;
    OxSceneDrawer drawer;
};

} // namespace

TEST_F(ShaderCameraGL, theAvatarIsDrawnInGreyWireUnlessTheViewLooksThroughTheCamera)
{
    Ox3DViewport* viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
    ASSERT_NE(viewport, nullptr);
    EXPECT_GT(greyPixelsDrawnFor(viewport), 0);
    viewport->setCamera(camera);
    EXPECT_EQ(greyPixelsDrawnFor(viewport), 0);
    // Keeps the viewport from looking through this test's camera afterwards; the cast gives the
    // null a camera pointer type.
    viewport->setCamera(static_cast<OxCamera*>(nullptr));
}
