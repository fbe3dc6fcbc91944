/*
 * Checks the viewport itself, mostly without scene content: rendering into handlers, its label,
 * picking, navigation and giving way to another view. SetUp() brings each test to the same start,
 * a camera looking straight down at the origin with the pick tool active, so the widget's centre
 * corresponds to the origin. Tests then switch camera, tool or layout through the viewport and its
 * manager and compare the state or the pixels before and after.
 */
#include "ox3dviewport.h"

#include "ox3dviewrenderhandler.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oximagerenderhandler.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxtestuiclasses.h"
#include "oxuitestutil.h"
#include "oxview.h"
#include "oxviewport.h"
#include "oxviewportfixture.h"
#include "oxviewportmgr.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ViewportTest : public OxViewportFixture {
protected:
    // A fatal failure in the base SetUp() ends only that function, so it has to be asked for here
    // before `viewport` is used. Waiting for the window to be exposed comes before any drawing or
    // mouse event.
    void SetUp() override
    {
        OxViewportFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewport));
        // Looking straight down at the origin from 100 units.
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Top);
        camera.setTarget(QVector3D(0.0f, 0.0f, 0.0f));
        camera.setDistance(100.0f);
        viewport->setCamera(camera);
        manager->setActiveTool(QStringLiteral("OxPickTool"));
    }

    // The widget pixel on which the camera's target falls; after SetUp() that is the world origin.
    QPoint centre() const { return QPoint(viewport->width() / 2, viewport->height() / 2); }
};

TEST_F(ViewportTest, RendersBackgroundAndGroundIntoAHandler)
{
    ASSERT_TRUE(viewport->canRenderHardware());
    OxImageRenderHandler handler(QSize(320, 240), 0, QString());
    handler.setBackColor(viewport->getBackground());
    ASSERT_TRUE(viewport->renderHardware(&handler));
    const QImage image = handler.getImage();
    oxtest::saveArtefact(image, QStringLiteral("viewport-render.png"));
    ASSERT_EQ(image.size(), QSize(320, 240));
    const double background = oxtest::colourShare(image, viewport->getBackground());
    // The two limits bracket the grid: of the 76800 pixels more than 384 have to differ from the
    // background, but fewer than half.
    EXPECT_GT(background, 0.5);
    EXPECT_LT(background, 0.995) << "the ground grid is drawn";
    // Between the grid lines the background shows.
    EXPECT_EQ(image.pixelColor(0, 0), viewport->getBackground());

    // The handler's background is the one drawn; a view handler takes the viewport's.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("view.png"));
    Ox3DViewRenderHandler viewHandler(viewport, 0, file);
    EXPECT_EQ(viewHandler.getSize(), viewport->size());
    // Red differs from the viewport's background, so the saved file shows which of the two was
    // used. Reading it back also shows that rendering has written the file.
    viewHandler.setBackColor(Qt::red);
    ASSERT_TRUE(viewport->renderHardware(&viewHandler));
    EXPECT_EQ(QImage(file).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(viewport->getBackground(), image.pixelColor(0, 0)) << "the viewport keeps its own";
}

// Each viewport names its camera in its top-left corner, and in the four-view
// layout also its place; the label is in the window's view, not in renders.
TEST_F(ViewportTest, ViewportsShowTheirCameraAndPlace)
{
    EXPECT_EQ(viewport->getLabel(), QStringLiteral("Top"));
    manager->setLayout(OxViewportMgr::FourViews);
    // Listed by viewport index. value() gives an empty string past the end, so an additional
    // viewport would fail the comparison instead of reading out of range.
    const QStringList expected = {QStringLiteral("Top Left: Top"), QStringLiteral("Top Right: Front"),
                                  QStringLiteral("Bottom Left: Left"), QStringLiteral("Bottom Right: Top")};
    for (int index = 0; index < manager->getNumViewports(); ++index)
        EXPECT_EQ(manager->getViewport(index)->get3DViewport()->getLabel(), expected.value(index)) << index;
    auto* shot = new OxCamera(QStringLiteral("Shot"));
    oxScene->addNode(shot);
    // A bound camera gives its own name to the label in place of the view type; the place in front
    // depends on the layout alone and goes when the single view returns.
    viewport->setCamera(shot);
    EXPECT_EQ(viewport->getLabel(), QStringLiteral("Top Left: Shot"));
    manager->setLayout(OxViewportMgr::SingleView);
    EXPECT_EQ(viewport->getLabel(), QStringLiteral("Shot"));

    viewport->setCamera(OxViewCamera::forType(OxViewCamera::Top));
    // Without the ground, nothing but the label can change the pixels in the corner examined
    // below.
    manager->getSceneDrawer()->setGroundVisible(false);
    viewport->updateGL();
    const QImage live = viewport->grabFrameBuffer();
    oxtest::saveArtefact(live, QStringLiteral("viewport-label.png"));
    // 60 by 16 is 960 pixels, so a share below 0.97 asks for at least 29 pixels of text. The area
    // also fits into the 160 by 120 render, where the same corner has to be pure background.
    const QRect corner(4, 4, 60, 16);
    EXPECT_LT(oxtest::colourShare(live.copy(corner), viewport->getBackground()), 0.97) << "the label is drawn";
    EXPECT_EQ(live.pixelColor(1, 1), viewport->getBackground());
    OxImageRenderHandler handler(QSize(160, 120), 0, QString());
    handler.setBackColor(viewport->getBackground());
    ASSERT_TRUE(viewport->renderHardware(&handler));
    EXPECT_EQ(oxtest::colourShare(handler.getImage().copy(corner), viewport->getBackground()), 1.0) << "renders carry no label";
    oxScene->clear();
}

TEST_F(ViewportTest, PickPassFindsGizmoPartsAndGroundHits)
{
    ASSERT_TRUE(manager->setActiveTool(QStringLiteral("OxTestGizmoTool")));
    EXPECT_EQ(viewport->pickOnGizmo(centre()), int(OxTransformTool::XArrow));
    EXPECT_EQ(viewport->pickOnGizmo(QPoint(2, 2)), 0);

    QVector3D hit;
    ASSERT_TRUE(viewport->getHitPoint(centre(), hit));
    // x and z depend on which pixel is hit and get a whole unit of tolerance; y is the height of
    // the ground and is held closer.
    EXPECT_NEAR(hit.x(), 0.0f, 1.0f);
    EXPECT_NEAR(hit.y(), 0.0f, 0.5f);
    EXPECT_NEAR(hit.z(), 0.0f, 1.0f);
    // Beyond the ground there is nothing to hit.
    viewport->setCamera(OxViewCamera::forType(OxViewCamera::Front));
    EXPECT_FALSE(viewport->getHitPoint(QPoint(2, 2), hit));
}

TEST_F(ViewportTest, DragNavigatesUnlessTheToolTakesThePress)
{
    // Empty space: the pick tool leaves the drag to the viewport, which orbits.
    const float yaw = viewport->getCamera().getYaw();
    // The press is at (10, 10), away from the gizmo and any node. Moving 50 pixels sideways has to
    // change the yaw.
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, QPoint(10, 10));
    oxtest::sendMouse(viewport, QEvent::MouseMove, QPoint(60, 10));
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(60, 10));
    EXPECT_NE(viewport->getCamera().getYaw(), yaw);
    EXPECT_FALSE(manager->isManipulating());

    // On the gizmo the tool takes the drag and the camera stays.
    ASSERT_TRUE(manager->setActiveTool(QStringLiteral("OxTestGizmoTool")));
    auto* tool = qobject_cast<OxTestGizmoTool*>(manager->getActiveTool());
    // A copy, not a reference, so it keeps the camera's state from before the drag for the
    // comparisons after the release.
    const OxViewCamera before = viewport->getCamera();
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, centre());
    EXPECT_EQ(tool->getPickedPart(), int(OxTransformTool::XArrow));
    oxtest::sendMouse(viewport, QEvent::MouseMove, centre() + QPoint(20, 0));
    // Along the X arrow: the hit point follows the mouse to the right only.
    EXPECT_GT(tool->getCurrentHitPoint().x(), tool->getPressHitPoint().x() + 1.0f);
    // The drag is purely horizontal and the tool is bound to the X arrow, so z must stay as it was
    // at the press.
    EXPECT_NEAR(tool->getCurrentHitPoint().z(), tool->getPressHitPoint().z(), 0.01f);
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, centre() + QPoint(20, 0));
    EXPECT_EQ(tool->getPickedPart(), 0);
    EXPECT_EQ(viewport->getCamera().getYaw(), before.getYaw());
    EXPECT_EQ(viewport->getCamera().getTarget(), before.getTarget());

    // The wheel zooms.
    const float distance = viewport->getCamera().getDistance();
    // An angle delta of 120 is one notch of a common mouse wheel; a positive one brings the camera
    // nearer.
    QWheelEvent wheel(QPointF(centre()), QPointF(viewport->mapToGlobal(centre())), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_LT(viewport->getCamera().getDistance(), distance);
}

TEST_F(ViewportTest, ViewReplacesThe3DViewAndGoesAway)
{
    OxViewport* holder = manager->getActiveViewport();
    // QPointer becomes null when its object is destroyed. That is how the test sees that the
    // holder owns the view and deletes it within setView(nullptr), not at some later time.
    QPointer<OxView> view = new OxView(QStringLiteral("TestView"));
    holder->setView(view);
    EXPECT_EQ(holder->getView(), view.data());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(viewport->isVisible());
    holder->setView(nullptr);
    EXPECT_TRUE(view.isNull());
    EXPECT_TRUE(viewport->isVisible());
}

} // namespace
