/*
 * Sends mouse and wheel events to an OxStrinderLayerView and reads the outcome from its zoom and
 * origin, from the layer's dots and control point, or from grabbed pixels. Layer and view
 * coordinates are tied by view = (layer - origin) * zoom, and the expected numbers follow from
 * that. The mode of the fake pane decides whether a left press works on dots or drags the control
 * point, so it has to be set before the press. View and layer are shared by the steps of a test,
 * and loops reset what the previous round changed.
 */
#include "oxcontrolpoint.h"
#include "oxmainwindowtest.h"
#include "oxskeleton.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpose.h"
#include "strinderlayertest.h"
#include "strindertest.h"

#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

namespace {

// A view of a layer on a generated figure, 200 x 100 pixels, with a pane
// whose mode the test sets.
class StrinderLayerViewTest : public oxtest::StrinderLayerTest {
public:
    void SetUp() override
    {
        StrinderLayerTest::SetUp();
        // Built without a parent, which leaves the unique_ptr as the sole owner. The base SetUp
        // has to run first, as it provides the layer.
        view = std::make_unique<OxStrinderLayerView>(layer.get(), nullptr, QStringLiteral("StrinderLayerView"));
        // The centre is therefore (100, 50), which the wheel and fit tests count on.
        view->resize(200, 100);
    }
    void TearDown() override
    {
        // The view was given a raw pointer to the layer, so it goes before the base takes the
        // layer down.
        view.reset();
        StrinderLayerTest::TearDown();
    }

    OxStrinderPose* addDot(float x, float y)
    {
        auto* pose = new OxStrinderPose(x, y, fig.figure, true);
        layer->addPose(pose, false);
        return pose;
    }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Presses without releasing; a test that needs the end of a drag sends the release itself.
        QTest::mousePress(view.get(), button, modifiers, at);
    }

    oxtest::FakeStrinderPane pane;
    std::unique_ptr<OxStrinderLayerView> view;
};

TEST_F(StrinderLayerViewTest, coordinatesTruncateTowardZeroBothWays)
{
    view->setZoom(2.0f, 0, 0);
    // Set after the zoom, because setZoom moves the origin to hold its anchor.
    view->setOrigin(-10.0f, 5.0f);
    // (0.3 + 10) * 2 = 20.6 becomes 20, and (5.2 - 5) * 2 = 0.4 becomes 0.
    EXPECT_EQ(view->layerToView(0.3f, 5.2f), QPoint(20, 0));
    // The negative side tells truncation from rounding down: -1.4 becomes -1, not -2, and -0.8
    // becomes 0.
    EXPECT_EQ(view->layerToView(-10.7f, 4.6f), QPoint(-1, 0));
    // The way back keeps its fraction: 21 / 2 - 10 = 0.5.
    EXPECT_FLOAT_EQ(view->viewToLayerX(21), 0.5f);
    EXPECT_FLOAT_EQ(view->viewToLayerY(-3), 3.5f);
}

TEST_F(StrinderLayerViewTest, zoomKeepsTheLayerPointUnderTheAnchor)
{
    view->setOrigin(3.0f, -4.0f);
    const float x = view->viewToLayerX(50);
    const float y = view->viewToLayerY(30);
    // The anchor lies over layer point (53, 26) before and after, so the origin has to move from
    // (3, -4) to (40.5, 18.5).
    view->setZoom(4.0f, 50, 30);
    EXPECT_FLOAT_EQ(view->getZoom(), 4.0f);
    EXPECT_FLOAT_EQ(view->viewToLayerX(50), x);
    EXPECT_FLOAT_EQ(view->viewToLayerY(30), y);
    // Zooms of zero and below are ignored, so the 4 stays.
    view->setZoom(0.0f, 0, 0);
    view->setZoom(-1.0f, 0, 0);
    EXPECT_FLOAT_EQ(view->getZoom(), 4.0f);
    view->resetView();
    EXPECT_FLOAT_EQ(view->getZoom(), 1.0f);
    EXPECT_EQ(view->layerToView(0, 0), QPoint(0, 0));
}

// An Edit click hits the dot at (20, 20) within 8 layer units on each axis,
// so at zoom 2 within 16 pixels; a miss places a new dot.
TEST_F(StrinderLayerViewTest, editClickSelectsWithinEightLayerUnits)
{
    // Offsets are in pixels. The limit itself still hits, and each axis counts alone: (8, 8) is a
    // hit although it is over 11 units away. At zoom 2, 18 pixels are 9 units and miss.
    const struct {
        float zoom;
        QPoint offset;
        bool hit;
    } cases[] = {{1, {8, 8}, true},   {1, {-8, 0}, true},  {1, {9, 0}, false},  {1, {0, -9}, false},
                 {2, {16, 16}, true}, {2, {-16, 0}, true}, {2, {18, 0}, false}, {2, {0, 18}, false}};
    for (const auto& c : cases) {
        layer->clear();
        OxStrinderPose* dot = addDot(20, 20);
        OxStrinderPose* other = addDot(200, 200);
        // Another dot is current before the press, so a hit shows as a change of the current dot.
        // It is too far off to be hit itself.
        layer->setCurrentPose(other);
        view->resetView();
        view->setZoom(c.zoom, 0, 0);
        press(view->layerToView(20, 20) + c.offset);
        const QString what = QStringLiteral("zoom %1 offset %2,%3").arg(c.zoom).arg(c.offset.x()).arg(c.offset.y());
        EXPECT_EQ(layer->getCurrentPose() == dot, c.hit) << what.toStdString();
        EXPECT_EQ(layer->getNumPoses(), c.hit ? 2 : 3) << what.toStdString();
    }
}

TEST_F(StrinderLayerViewTest, editClickOnEmptySpacePlacesATruncatedDot)
{
    view->setZoom(10.0f, 0, 0);
    view->setOrigin(0.0f, -10.0f);
    // 107 / 10 = 10.7 is cut to 10, and 68 / 10 - 10 = -3.2 to -3, toward zero again.
    press(QPoint(107, 68));
    ASSERT_EQ(layer->getNumPoses(), 1);
    EXPECT_EQ(layer->getPose(0)->getX(), 10.0f);
    EXPECT_EQ(layer->getPose(0)->getY(), -3.0f);
    EXPECT_EQ(layer->getCurrentPose(), layer->getPose(0));
}

TEST_F(StrinderLayerViewTest, editDragMovesTheCurrentDot)
{
    OxStrinderPose* dot = addDot(20, 20);
    press(QPoint(20, 20));
    // A move event carries NoButton as its own button and the held ones in the next argument,
    // which is how the view can tell a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the result can be checked at once and the event can
    // live on the stack.
    QCoreApplication::sendEvent(view.get(), &move);
    EXPECT_EQ(dot->getX(), 60.0f);
    EXPECT_EQ(dot->getY(), 30.0f);
}

TEST_F(StrinderLayerViewTest, controlDragOfAHundredPixelsDownDoublesTheZoom)
{
    press(QPoint(100, 10), Qt::LeftButton, Qt::ControlModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 110), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &move);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 110));
    EXPECT_FLOAT_EQ(view->getZoom(), 2.0f);
    // The press with Control fell on empty space, where a plain click would have placed a dot.
    EXPECT_EQ(layer->getNumPoses(), 0);
}

TEST_F(StrinderLayerViewTest, altOrMiddleDragPans)
{
    for (const auto& button :
         {std::make_pair(Qt::LeftButton, Qt::AltModifier), std::make_pair(Qt::MiddleButton, Qt::NoModifier)}) {
        view->resetView();
        view->setZoom(2.0f, 0, 0);
        press(QPoint(50, 50), button.first, button.second);
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 40), Qt::NoButton, button.first, button.second);
        QCoreApplication::sendEvent(view.get(), &move);
        QTest::mouseRelease(view.get(), button.first, button.second, QPoint(70, 40));
        // The drag of (20, -10) pixels is (10, -5) units at zoom 2. The origin moves against it,
        // so that the layer follows the pointer.
        EXPECT_FLOAT_EQ(view->getOriginX(), -10.0f);
        EXPECT_FLOAT_EQ(view->getOriginY(), 5.0f);
    }
    EXPECT_EQ(layer->getNumPoses(), 0);
}

TEST_F(StrinderLayerViewTest, aWheelNotchZoomsAboutTheCentre)
{
    // A notch of 120 zooms out and one of -120 zooms in. The two factors are reciprocal, 0.8827 *
    // 1.1329 being about 1, so opposite notches cancel out.
    for (const auto& notch : {std::make_pair(120, 0.8827f), std::make_pair(-120, 1.1329f)}) {
        view->resetView();
        const float x = view->viewToLayerX(100);
        // The pointer is at (10, 10), away from the centre, so zooming about the pointer would
        // fail the check at x = 100.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, notch.first), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.get(), &wheel);
        EXPECT_NEAR(view->getZoom(), notch.second, 1e-4) << notch.first;
        EXPECT_NEAR(view->viewToLayerX(100), x, 1e-4);
    }
}

TEST_F(StrinderLayerViewTest, fittingOneImagelessDotFramesSixtyFourUnits)
{
    addDot(40, -30);
    // An odd zoom and anchor, so the fit has to set both zoom and origin anew.
    view->setZoom(3.0f, 7, 7);
    view->fitView(true, true);
    // The tighter side decides: 100 / 64 = 1.5625 against 200 / 64 = 3.125.
    EXPECT_FLOAT_EQ(view->getZoom(), 100.0f / 64.0f);
    EXPECT_EQ(view->layerToView(40, -30), QPoint(100, 50));
    view->setZoom(1.0f, 0, 0);
    // With the first flag false the dot is centred but the zoom is left alone.
    view->fitView(false, true);
    EXPECT_FLOAT_EQ(view->getZoom(), 1.0f);
    EXPECT_EQ(view->layerToView(40, -30), QPoint(100, 50));
    layer->clear();
    view->setOrigin(1, 2);
    // Without dots there is nothing to frame, and the origin stays where it was.
    view->fitView(true, true);
    EXPECT_FLOAT_EQ(view->getOriginX(), 1.0f);
}

TEST_F(StrinderLayerViewTest, previewDragMovesTheControlPointAndEndsOnRelease)
{
    pane.currentMode = OxStrinderPaneLink::PreviewMode;
    addDot(0, 0);
    addDot(50, 0);
    press(QPoint(10, 10));
    EXPECT_TRUE(layer->isDragging());
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &move);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(layer->getControlPoint()->getX(), 30.0f);
    EXPECT_EQ(layer->getControlPoint()->getY(), 20.0f);
    // The release has to end the drag in the layer and in the view, which each keep a state of
    // their own.
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    EXPECT_FALSE(layer->isDragging());
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(layer->getNumPoses(), 2);
}

TEST_F(StrinderLayerViewTest, aRightClickWithoutAnActionManagerWarnsAndChangesNothing)
{
    OxStrinderPose* dot = addDot(20, 20);
    OxStrinderPose* other = addDot(100, 20);
    layer->setCurrentPose(other);
    // One press on a dot and one on empty space, as each could lead to a different menu.
    for (const QPoint& at : {QPoint(20, 20), QPoint(60, 60)}) {
        // Made anew for each press, so the list holds the warning of that press alone.
        oxtest::WarningCatcher catcher;
        press(at, Qt::RightButton);
        EXPECT_EQ(catcher.warnings(),
                  QStringList{QStringLiteral("No Action Manager found in OxStrinderLayerView::doContextMenu()")});
        // Even the press on `dot` must not make it current.
        EXPECT_EQ(layer->getCurrentPose(), other);
        EXPECT_EQ(layer->getNumPoses(), 2);
    }
    EXPECT_EQ(dot->getX(), 20.0f);
}

TEST_F(StrinderLayerViewTest, contextMenusListTheirActionsPerMode)
{
    // The lists are compared item by item, so order counts and the empty entry has to be in its
    // place.
    const QStringList empty{QStringLiteral("OxStrinderZoomToFitAction"),   QStringLiteral("OxStrinderCenterViewAction"),
                            QStringLiteral("OxStrinderResetViewAction"),   QString(),
                            QStringLiteral("OxStrinderAddLayerAction"),    QStringLiteral("OxStrinderDeleteLayerAction"),
                            QStringLiteral("OxStrinderRenameLayerAction"), QStringLiteral("OxStrinderClearLayerAction")};
    const QStringList edit{QStringLiteral("OxStrinderDeletePoseAction"), QStringLiteral("OxStrinderUpdatePoseAction"),
                           QStringLiteral("OxStrinderDisablePoseAction"), QString(),
                           QStringLiteral("OxStrinderAssignImageAction")};
    layer->setCurrentPose(addDot(0, 0));
    EXPECT_EQ(view->contextMenuActions(OxStrinderLayerView::EmptyMenu), empty);
    EXPECT_EQ(view->contextMenuActions(OxStrinderLayerView::PoseMenu), edit);
    // Outside edit mode the pose menu shrinks to a single action, while the menu for empty space
    // stays the same.
    for (auto mode : {OxStrinderPaneLink::PreviewMode, OxStrinderPaneLink::RecordMode}) {
        pane.currentMode = mode;
        EXPECT_EQ(view->contextMenuActions(OxStrinderLayerView::EmptyMenu), empty);
        EXPECT_EQ(view->contextMenuActions(OxStrinderLayerView::PoseMenu),
                  QStringList{QStringLiteral("OxStrinderDisablePoseAction")});
    }
}

// Dots are found at a glance on the grid: at least 9 pixels across and ringed
// darker than the grid around them, the current one as well as the others.
TEST_F(StrinderLayerViewTest, dotsAreLargeAndRingedAgainstTheGrid)
{
    layer->setCurrentPose(addDot(50, 50));
    addDot(150, 50);
    const QImage shot = view->grab().toImage();
    const auto lightness = [&shot](int x, int y) { return QColor(shot.pixel(x, y)).lightness(); };
    for (int centreX : {50, 150}) {
        // Taken 20 pixels above the dot's centre, clear of the dot.
        const int grid = lightness(centreX, 30);
        // The ring's outer edges along the row through the dot's centre.
        int first = -1;
        int last = -1;
        int darkest = 255;
        for (int x = centreX - 10; x <= centreX + 10; ++x) {
            // The pixel 12 to the left of the centre stands for the bare row, and whatever differs
            // from it belongs to the dot. `first` is set once and `last` keeps moving, so a ring
            // from 45 to 54 measures 10.
            if (shot.pixel(x, 50) != shot.pixel(centreX - 12, 50)) {
                first = first < 0 ? x : first;
                last = x;
            }
            darkest = std::min(darkest, lightness(x, 50));
        }
        // If no pixel differed, both ends would still be -1 and the width 1, which fails here.
        EXPECT_GE(last - first + 1, 9) << "dot at " << centreX;
        EXPECT_LT(darkest, grid - 100) << "dot at " << centreX << " is ringed darker than the grid";
    }
}

} // namespace
