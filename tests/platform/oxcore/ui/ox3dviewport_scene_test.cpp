/*
 * Drives a 3D viewport over a small generated scene and checks what it paints, picks and edits.
 * The fixture adds one figure and aims the camera at it. render() draws off screen, while
 * projectedFigure() works out from the same camera where a node should appear, so probes and mouse
 * positions can follow from the geometry. Scene, undo stack and viewport manager are reached
 * through shared objects, so order matters: a projection uses the node's position and the
 * viewport's camera at the moment of the call and has to be taken again once either changes.
 */
#include "ox3dviewport.h"

#include "oxapp.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximagerenderhandler.h"
#include "oxmainwindow.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxsceneviewportfixture.h"
#include "oxtestfigure.h"
#include "oxtestuiclasses.h"
#include "oxtexture.h"
#include "oxtransformtool.h"
#include "oxuitestutil.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Size of the off-screen renders. Its 4:3 shape need not match the widget's, so a projection has
// to be made for the size of the image it is compared with.
const QSize kRenderSize(320, 240);

// A viewport looking at a generated figure from the front, ground hidden.
class SceneViewportTest : public OxSceneViewportFixture {
protected:
    // The generated figure stands on y = 0 and is 100 units high, so a target at y = 50 puts its
    // middle in the centre of the picture, seen from 300 units away.
    void setUpScene() override
    {
        figure = oxtest::addTestFigure(QStringLiteral("Figure"));
        viewport->setCamera(perspectiveCamera(0.0f, 0.0f, QVector3D(0.0f, 50.0f, 0.0f), 300.0f));
    }

    // Draws through the hardware path into an image without touching the window. The handler gets
    // the viewport's own background, because the tests tell figure from background by comparing
    // pixels with getBackground(). `time` is in ticks and goes to the handler, not to the scene.
    QImage render(int time = 0)
    {
        OxImageRenderHandler handler(kRenderSize, time, QString());
        handler.setBackColor(viewport->getBackground());
        EXPECT_TRUE(viewport->renderHardware(&handler));
        return handler.getImage();
    }

    // A node's (by default the figure's) world box projected into an image of `size` (top-left origin).
    QRect projectedFigure(const QSize& size, const OxNode* node = nullptr) const
    {
        // The box is taken as the node stands now and the camera as it is now; the aspect ratio
        // comes from `size`, so the same node lands on other pixels in a render than in the
        // widget.
        const OxBox3 box = (node ? node : figure)->getWSBoundingBox();
        const OxViewCamera& camera = viewport->getCamera();
        const QMatrix4x4 projection = camera.getProjectionMatrix(float(size.width()) / float(size.height()));
        QRectF area;
        // The three bits of `corner` choose minimum or maximum per axis. Corner 5 is binary 101:
        // maximum x, minimum y, maximum z.
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D point((corner & 1) ? box.getMax().x : box.getMin().x, (corner & 2) ? box.getMax().y : box.getMin().y,
                                  (corner & 4) ? box.getMax().z : box.getMin().z);
            const QVector3D window = point.project(camera.getViewMatrix(), projection, QRect(QPoint(0, 0), size));
            // project() counts y upward from the bottom edge, images count downward from the top.
            // In an image 240 high a window y of 200 becomes row 40.
            const QPointF pixel(window.x(), size.height() - window.y());
            // The tiny size keeps a single point from being a null rectangle: united() ignores
            // null rectangles, so a corner of zero size would be lost from the area.
            area = area.isNull() ? QRectF(pixel, QSizeF(0.01, 0.01)) : area.united(QRectF(pixel, QSizeF(0.01, 0.01)));
        }
        // Rounds outward to whole pixels, so the result still encloses the eight corners. It
        // encloses the box, not the exact outline, and may be a little larger than what is
        // painted.
        return area.toAlignedRect();
    }

    // Counts the pixels of `area` (clipped to the image) matching `test`.
    template <class Test> static double share(const QImage& image, const QRect& area, Test test)
    {
        // Callers may pass areas that reach past the image; without the clipping, pixelColor()
        // would be asked for pixels that do not exist. An area wholly outside gives 0.0, so a
        // misplaced probe fails its check instead of dividing by zero.
        const QRect clipped = area & image.rect();
        int matching = 0;
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                matching += test(image.pixelColor(x, y)) ? 1 : 0;
        return clipped.isEmpty() ? 0.0 : double(matching) / double(clipped.width() * clipped.height());
    }

    // Takes 60 % of the projected height from the top, below the head: an area starting at row 20
    // and 100 high gives row 80. The result is a widget position for mouse events and does not fit
    // an image of another size.
    QPoint figurePoint(const OxNode* node = nullptr) const
    {
        // The body's centre, in widget pixels.
        const QRect area = projectedFigure(viewport->size(), node);
        return QPoint(area.center().x(), area.top() + area.height() * 6 / 10);
    }

    // Null until setUpScene() has run; projectedFigure() and figurePoint() fall back on it when no
    // node is given.
    OxNode* figure = nullptr;
};

TEST_F(SceneViewportTest, ShowsTheFigureShadedAndSelected)
{
    oxScene->setPrimarySelection(figure);
    const QImage image = render();
    oxtest::saveArtefact(image, QStringLiteral("viewport-figure-selected.png"));
    const QRect silhouette = projectedFigure(image.size());
    // Fatal, because the probes below read pixels at positions derived from this rectangle. The
    // two minimum sizes make sure that enough pixels remain after the body area is inset.
    ASSERT_TRUE(image.rect().contains(silhouette)) << "the figure is framed";
    ASSERT_GT(silhouette.width(), 20);
    ASSERT_GT(silhouette.height(), 60);

    const QColor background = viewport->getBackground();
    // Allows a difference of 2 in each colour channel, so slight rounding in the drawing does not
    // count as content.
    auto isBackground = [&](const QColor& pixel) {
        return qAbs(pixel.red() - background.red()) <= 2 && qAbs(pixel.green() - background.green()) <= 2 &&
               qAbs(pixel.blue() - background.blue()) <= 2;
    };
    // Compares channels instead of one exact colour, as shading changes the brightness over the
    // body. Red 130 with green 60 passes, red 130 with green 70 does not.
    auto isReddish = [](const QColor& pixel) { return pixel.red() > 60 && pixel.red() > 2 * pixel.green(); };
    // The body (lower 80 %) is shaded in its red material, with no hole.
    auto bodyOf = [](const QRect& figure) {
        // The middle half of the height, 4 pixels in from either side, which keeps edges and head
        // out. A silhouette 40 wide and 120 high starting at row 60 gives an area 32 wide covering
        // 60 rows from row 90.
        return QRect(figure.left() + 4, figure.top() + figure.height() / 4, figure.width() - 8, figure.height() / 2);
    };
    EXPECT_GT(share(image, bodyOf(silhouette), isReddish), 0.95);
    // The head is lighter than the body.
    const QPoint head(silhouette.center().x(), silhouette.top() + silhouette.height() / 10);
    EXPECT_GT(image.pixelColor(head).green(), 60);
    // Around the figure there is only background.
    const QRect around = silhouette.adjusted(-6, -6, 6, 6);
    EXPECT_EQ(share(image, QRect(0, 0, image.width(), around.top()), isBackground), 1.0);
    EXPECT_EQ(share(image, QRect(0, 0, around.left(), image.height()), isBackground), 1.0);
    // This strip is as wide as the whole image and so runs past its right edge; share() cuts it
    // off there.
    EXPECT_EQ(share(image, QRect(around.right(), 0, image.width(), image.height()), isBackground), 1.0);
    // The selection outline is drawn in the selection colour.
    EXPECT_GT(oxtest::colourShare(image, viewport->getDrawStyle().getSelectionColor(), 10), 0.0);

    // The window's own view shows the same.
    viewport->updateGL();
    const QImage live = viewport->grabFrameBuffer();
    oxtest::saveArtefact(live, QStringLiteral("viewport-window-figure.png"));
    // Projected anew for the size of the grabbed frame: the window has other proportions than the
    // render, so the earlier silhouette would not fit.
    EXPECT_GT(share(live, bodyOf(projectedFigure(live.size())), isReddish), 0.95);
    EXPECT_EQ(live.pixelColor(1, 1), background);

    // With nothing selected the colour has to vanish entirely, which shows that the pixels found
    // before came from the selection and not from the figure's own materials.
    oxScene->selectAllNodes(false);
    EXPECT_EQ(oxtest::colourShare(render(), viewport->getDrawStyle().getSelectionColor(), 10), 0.0);
}

TEST_F(SceneViewportTest, HiddenNodesAreNotDrawnAndBoundsFrameTheScene)
{
    figure->setHidden(true, false);
    // A share of exactly 1.0 is possible because the ground is hidden too: the figure is the one
    // thing that could leave a mark.
    EXPECT_EQ(oxtest::colourShare(render(), viewport->getBackground()), 1.0);
    figure->setHidden(false, false);

    QVector3D boxMin, boxMax;
    ASSERT_TRUE(manager->getSceneDrawer()->getBounds(boxMin, boxMax));
    EXPECT_NEAR(boxMax.y(), 100.0f, 0.01f);
    EXPECT_NEAR(boxMin.y(), 0.0f, 0.01f);
    // Changes the camera, so both the render and the projection have to follow it; the projection
    // then tells whether the new view holds the whole figure.
    viewport->frameCamera();
    const QImage image = render();
    EXPECT_TRUE(image.rect().contains(projectedFigure(image.size())));
}

TEST_F(SceneViewportTest, RendersAtTheHandlersTime)
{
    // Keyed to the right by one second: the figure drawn at that time has moved.
    figure->getXPosControl()->setValue(0, 0.0f);
    // The two keys make the position depend on time: x is 0 at tick 0 and 60 one second later,
    // while the scene itself stays at tick 0.
    figure->getXPosControl()->setValue(OX_TICKS_PER_SECOND, 60.0f);
    const QRect atStart = projectedFigure(kRenderSize);
    // Averages the x of the pixels that differ from the background, in whole numbers: columns 100,
    // 101 and 105 give 102. An image with nothing drawn gives -1, which the comparison with the
    // projected centre rejects. At 320 by 240 the sum stays below 25 million, well within an int.
    auto columnOfFigure = [](const QImage& image, const QColor& background) {
        int sum = 0, count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background) {
                    sum += x;
                    ++count;
                }
        return count ? sum / count : -1;
    };
    const int startColumn = columnOfFigure(render(0), viewport->getBackground());
    const int laterColumn = columnOfFigure(render(OX_TICKS_PER_SECOND), viewport->getBackground());
    EXPECT_NEAR(startColumn, atStart.center().x(), 3);
    EXPECT_GT(laterColumn, startColumn + 20);
    EXPECT_EQ(oxScene->getTime(), 0) << "the scene's time is left alone";
}

TEST_F(SceneViewportTest, ClickSelectsTheNodeUnderTheMouse)
{
    manager->setActiveTool(QStringLiteral("OxPickTool"));
    // The corner is far from the figure, so this click has to leave no selection; the second click
    // then starts from a known state.
    oxtest::clickMouse(viewport, QPoint(3, 3));
    EXPECT_EQ(oxScene->getPrimarySelection(), nullptr);
    oxtest::clickMouse(viewport, figurePoint());
    EXPECT_EQ(oxScene->getPrimarySelection(), figure);
}

TEST_F(SceneViewportTest, ClicksReplaceToggleAndClearTheSelection)
{
    // The two figures are moved 40 units to either side so that they do not cover each other. The
    // click points are worked out after that, as figurePoint() reads the present positions.
    figure->getXPosControl()->setValue(-40.0f);
    OxNode* other = oxtest::addTestFigure(QStringLiteral("Other"));
    other->getXPosControl()->setValue(40.0f);
    manager->setActiveTool(QStringLiteral("OxPickTool"));
    const QPoint a = figurePoint(figure);
    const QPoint b = figurePoint(other);
    const QPoint empty(3, 3);
    // A set, because the steps compare which nodes are selected and not the order in which that
    // came about.
    auto selection = [] {
        QSet<OxNode*> nodes;
        for (int i = 0; i < oxScene->getNumSelectedNodes(); ++i)
            nodes.insert(oxScene->getSelectedNode(i));
        return nodes;
    };
    // Press and release carry the same modifiers, so the tool sees Ctrl held whichever of the two
    // events it decides on.
    auto click = [this](const QPoint& at, Qt::KeyboardModifiers modifiers) {
        oxtest::sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
    };
    enum Input { Click, CtrlClick, Escape };
    struct Step {
        const char* what;
        Input input;
        QPoint at;
        QSet<OxNode*> expected;
    };
    // The steps build on each other: each starts from the selection the previous one left, and
    // `expected` is the whole selection afterwards. Moving or removing one changes what the next
    // ones mean.
    const Step steps[] = {
        {"click A", Click, a, {figure}},
        {"click B replaces", Click, b, {other}},
        {"Ctrl+click A adds", CtrlClick, a, {figure, other}},
        {"Ctrl+click B takes out", CtrlClick, b, {figure}},
        {"Ctrl+click B adds back", CtrlClick, b, {figure, other}},
        {"click on empty space clears", Click, empty, {}},
        {"click A", Click, a, {figure}},
        {"Esc clears", Escape, QPoint(), {}},
    };
    // An undone edit waits for its redo: the selection is no scene data and
    // leaves the history alone.
    {
        // The inner scope ends the hold before the undo that follows. accept() gives the step the
        // caption that is looked up again as the redo caption at the end.
        OxUndoStackHold hold;
        other->getZPosControl()->setValue(5.0f);
        hold.accept(QStringLiteral("Move Other"));
    }
    oxUndoStack->undo();
    // The count alone would not reveal a recorded selection. With one step undone, count is 1 and
    // index 0; a new step would replace the undone one and leave count at 1, but raise index to 1
    // and leave nothing to redo. Hence all three are checked after each step.
    const int undoSteps = oxUndoStack->count();
    const int undoIndex = oxUndoStack->index();
    for (const Step& step : steps) {
        if (step.input == Escape)
            QTest::keyClick(viewport, Qt::Key_Escape);
        else
            click(step.at, step.input == CtrlClick ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(selection(), step.expected) << step.what;
        EXPECT_EQ(oxUndoStack->count(), undoSteps) << step.what << ": no undo step";
        EXPECT_EQ(oxUndoStack->index(), undoIndex) << step.what;
        EXPECT_TRUE(oxUndoStack->canRedo()) << step.what;
    }
    EXPECT_EQ(oxUndoStack->getRedoCaption(), QStringLiteral("Move Other"));
    // A drag on empty space turns the view and keeps the selection.
    oxScene->selectOnly(figure);
    // The 30 pixels between press and release are what separate this from the click on empty space
    // that cleared the selection above.
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, empty);
    oxtest::sendMouse(viewport, QEvent::MouseMove, empty + QPoint(30, 0));
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, empty + QPoint(30, 0));
    EXPECT_EQ(selection(), QSet<OxNode*>{figure});
}

TEST_F(SceneViewportTest, TransformToolDragIsOneUndoStep)
{
    auto* tool = new OxTransformTool(QStringLiteral("Move"));
    manager->addTool(tool);
    manager->setActiveTool(tool);
    const int steps = oxUndoStack->count();
    const QPoint from = figurePoint();
    // No node is selected by the test beforehand: the press itself has to find the figure under
    // the mouse and start dragging it.
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    ASSERT_EQ(tool->getDraggedNode(), figure);
    // Eight moves of 5 pixels each. They have to end up as a single step, so the one undo() below
    // must bring x all the way back to 0.
    for (int dx = 5; dx <= 40; dx += 5)
        oxtest::sendMouse(viewport, QEvent::MouseMove, from + QPoint(dx, 0));
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, from + QPoint(40, 0));
    const float moved = figure->getXPosControl()->getValue();
    EXPECT_GT(moved, 10.0f);
    EXPECT_NEAR(figure->getYPosControl()->getValue(), 0.0f, 0.5f);
    // Selecting and moving: the move is the last step and carries its caption.
    EXPECT_LE(oxUndoStack->count(), steps + 2);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Move Figure"));
    oxUndoStack->undo();
    EXPECT_FLOAT_EQ(figure->getXPosControl()->getValue(), 0.0f);

    // Rotating, cancelled with Escape: nothing changes and nothing is recorded.
    tool->setDragMode(OxTransformTool::Rotate);
    const int before = oxUndoStack->count();
    // `from` still lies on the figure because the undo has put it back.
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    oxtest::sendMouse(viewport, QEvent::MouseMove, from + QPoint(30, 0));
    // Checked in mid-drag: the rotation follows the mouse at once, 30 pixels times the tool's
    // degrees per pixel, before anything is committed.
    EXPECT_FLOAT_EQ(figure->getYRotControl()->getValue(), 30.0f * OxTransformTool::kDegreesPerPixel);
    // Escape comes while the button is still down, so the release after it must find no drag left
    // to finish.
    QTest::keyClick(viewport, Qt::Key_Escape);
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, from + QPoint(30, 0));
    EXPECT_FLOAT_EQ(figure->getYRotControl()->getValue(), 0.0f);
    EXPECT_LE(oxUndoStack->count(), before + 1) << "at most the selection";
    EXPECT_NE(oxUndoStack->getUndoCaption(), QStringLiteral("Rotate Figure"));
}

TEST_F(SceneViewportTest, TransformToolHandlesMoveAlongAndTurnAboutOneAxis)
{
    auto* tool = new OxTransformTool;
    manager->addTool(tool);
    manager->setActiveTool(tool);
    oxScene->selectOnly(figure);
    // Seen from the front: X runs to the right, Y up, Z toward the camera.
    const OxViewCamera& camera = viewport->getCamera();
    const QVector3D window = QVector3D(0, 0, 0).project(
        camera.getViewMatrix(), camera.getProjectionMatrix(float(viewport->width()) / viewport->height()), viewport->rect());
    // The figure's origin in widget pixels, with y turned to count downward. The handles are laid
    // out around this point, and the click positions below are offsets from it.
    const QPoint origin(qRound(window.x()), viewport->height() - qRound(window.y()));
    const int handle = int(OxTransformTool::kHandlePixels);

    // The X arrow: the figure moves to the right and nowhere else.
    const QPoint onArrow = origin + QPoint(handle * 6 / 10, 0);
    // For a handle 100 pixels long this is the point 60 pixels to the right. The next probe lies
    // 25 pixels lower, off the arrow, where 0 means that no part was hit.
    ASSERT_EQ(viewport->pickOnGizmo(onArrow), int(OxTransformTool::XArrow));
    EXPECT_EQ(viewport->pickOnGizmo(origin + QPoint(handle * 6 / 10, handle / 4)), 0) << "beside the arrow";
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, onArrow);
    // The mouse goes equally far right and down, so a drag that was not bound to the X axis would
    // show up in y.
    for (int dx = 10; dx <= 40; dx += 10)
        oxtest::sendMouse(viewport, QEvent::MouseMove, onArrow + QPoint(dx, dx));
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, onArrow + QPoint(40, 40));
    EXPECT_GT(figure->getXPosControl()->getValue(), 10.0f);
    EXPECT_FLOAT_EQ(figure->getYPosControl()->getValue(), 0.0f) << "the downward part of the drag is not followed";
    EXPECT_FLOAT_EQ(figure->getZPosControl()->getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Move Figure"));
    // Also puts the figure back at the origin, on which the ring positions below depend.
    oxUndoStack->undo();
    EXPECT_FLOAT_EQ(figure->getXPosControl()->getValue(), 0.0f);

    // In Rotate mode the rings: the Z ring faces the camera, a circle about
    // the origin; a drag along it turns the figure about Z only.
    tool->setDragMode(OxTransformTool::Rotate);
    // A point on the circle at 45 degrees, up and to the right: with a radius of 100 pixels it is
    // (71, -71), negative y being up on the screen.
    const QPoint onRing = origin + QPoint(qRound(handle * M_SQRT1_2), -qRound(handle * M_SQRT1_2));
    EXPECT_EQ(viewport->pickOnGizmo(onArrow), 0) << "no arrows in Rotate mode";
    ASSERT_EQ(viewport->pickOnGizmo(onRing), int(OxTransformTool::ZRing));
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, onRing);
    oxtest::sendMouse(viewport, QEvent::MouseMove, onRing + QPoint(-20, -10));
    // Ends straight above the origin, at 90 degrees on the circle, so the drag that began at 45
    // degrees covers 45. The check takes the absolute value and leaves the sign open; the
    // tolerance of one degree covers the rounding to whole pixels.
    oxtest::sendMouse(viewport, QEvent::MouseMove, origin + QPoint(0, -handle));
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, origin + QPoint(0, -handle));
    EXPECT_NEAR(std::fabs(figure->getZRotControl()->getValue()), 45.0f, 1.0f);
    EXPECT_NEAR(figure->getXRotControl()->getValue(), 0.0f, 0.01f);
    EXPECT_NEAR(figure->getYRotControl()->getValue(), 0.0f, 0.01f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Rotate Figure"));
    oxUndoStack->undo();
    EXPECT_FLOAT_EQ(figure->getZRotControl()->getValue(), 0.0f);

    // Renders show the scene without the handles.
    const QImage withHandles = render();
    ASSERT_TRUE(manager->setActiveTool(QStringLiteral("OxPickTool")));
    EXPECT_EQ(render(), withHandles);
}

TEST_F(SceneViewportTest, RenderCameraSeesWhatTheViewportShows)
{
    OxViewCamera view = OxViewCamera::forType(OxViewCamera::Perspective);
    // Uneven angles and an off-centre target, so that a swapped axis or a wrong sign in the
    // conversion would move the eye or the focal point.
    view.setAngles(40.0f, -20.0f);
    view.setTarget(QVector3D(10.0f, 50.0f, -5.0f));
    view.setDistance(250.0f);
    view.setFieldOfView(35.0f);
    viewport->setCamera(view);
    // The caller owns the camera; it is released at the end of the test without ever joining the
    // scene.
    const std::unique_ptr<OxCamera> camera = viewport->makeRenderCamera();
    ASSERT_TRUE(camera->isPerspective());
    EXPECT_EQ(oxScene->getNodeIndex(camera.get()), -1) << "in no scene";
    const QVector3D eye = view.getEyePosition();
    const OxVec3 position = camera->getWSPos();
    EXPECT_NEAR(position.x, eye.x(), 0.01f);
    EXPECT_NEAR(position.y, eye.y(), 0.01f);
    EXPECT_NEAR(position.z, eye.z(), 0.01f);
    const OxVec3 focus = camera->getFocalPoint();
    EXPECT_NEAR(focus.x, 10.0f, 0.05f);
    EXPECT_NEAR(focus.y, 50.0f, 0.05f);
    EXPECT_NEAR(focus.z, -5.0f, 0.05f);
    // The render camera reports its field of view in radians, the view camera was given degrees:
    // 35 degrees are about 0.611.
    EXPECT_NEAR(qRadiansToDegrees(camera->getFieldOfView()), 35.0f, 0.01f);
}

TEST_F(SceneViewportTest, ViewportLooksThroughABoundCamera)
{
    auto* camera = new OxCamera(QStringLiteral("Shot"));
    oxScene->addNode(camera);
    camera->getZPosControl()->setValue(400.0f);
    camera->getYPosControl()->setValue(50.0f);
    // At z = 400 with a focal distance of 400, the camera looks at x = 0, y = 50, z = 0, the
    // middle of the figure.
    camera->setFocalDistance(400.0f);
    viewport->setCamera(camera);
    EXPECT_EQ(viewport->getBoundCamera(), camera);
    EXPECT_NEAR(viewport->getCamera().getEyePosition().z(), 400.0f, 0.5f);
    EXPECT_NEAR(viewport->getCamera().getTarget().y(), 50.0f, 0.5f);
    // It follows the camera, and the camera is no icon in its own view.
    camera->getXPosControl()->setValue(30.0f);
    // No second setCamera() call is made: the viewport has to pick up the move of the bound camera
    // by itself.
    EXPECT_NEAR(viewport->getCamera().getEyePosition().x(), 30.0f, 0.5f);
    const QImage image = render();
    EXPECT_TRUE(image.rect().contains(projectedFigure(image.size())));

    // The manager's view cameras are fixed; the same object every time.
    OxCamera* top = manager->getViewCamera(OxCamera::Top);
    // Fatal, as the pointer is used below. Perspective has no fixed view camera, so asking for it
    // gives null.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(manager->getViewCamera(OxCamera::Top), top);
    EXPECT_EQ(manager->getViewCamera(OxCamera::Perspective), nullptr);
    EXPECT_EQ(oxScene->getNodeIndex(top), -1);
    viewport->setCamera(top);
    EXPECT_EQ(viewport->getCamera().getType(), OxViewCamera::Top);
    // Navigating lets the camera go.
    QWheelEvent wheel(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(viewport->getBoundCamera(), nullptr);
}

TEST_F(SceneViewportTest, ColourMapsAreDrawnThroughTheFacetsUVs)
{
    // The figure stands where the card will be and would cover part of it.
    figure->setHidden(true, false);
    // A square 100 wide facing the camera, its map green on the left half and blue on the right.
    QTemporaryDir folder;
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            picture.setPixelColor(x, y, x < 32 ? QColor(0, 200, 0) : QColor(0, 0, 200));
    const QString file = folder.filePath(QStringLiteral("map.png"));
    ASSERT_TRUE(picture.save(file));
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // The corners run anticlockwise as seen from the camera. Each vertex gets one UV at the same
    // index, x from -50 to 50 becoming u from 0 to 1 and y from 0 to 100 becoming v: the corner
    // (50, 100) maps to (1, 1).
    const float corners[4][2] = {{-50, 0}, {50, 0}, {50, 100}, {-50, 100}};
    for (const auto& corner : corners) {
        mesh->addVertex(OxVec3(corner[0], corner[1], 0.0f));
        uvs->appendPnt2Value(OxPnt2((corner[0] + 50.0f) / 100.0f, corner[1] / 100.0f));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    ASSERT_TRUE(oxtest::addFace(*mesh, {0, 1, 2, 3}, true));
    mesh->finishEdit();
    auto* material = new OxDefaultMaterial(QStringLiteral("Mapped"));
    material->setColorMap(new OxTexture(file));
    auto* shape = new OxPolyShape(QStringLiteral("Card"));
    shape->setPolyMesh(mesh);
    shape->addMaterial(material);
    auto* object = new OxObject(QStringLiteral("Card"));
    object->addShape(shape);
    auto* card = new OxNode(QStringLiteral("Card"));
    card->setObject(object);
    oxScene->addNode(card);

    const QImage image = render();
    oxtest::saveArtefact(image, QStringLiteral("viewport-texture.png"));
    // The picture's centre column, 160, is where green meets blue. The probes at columns 145 and
    // 175 lie on either side of it, so a map mirrored from left to right fails both checks.
    const QColor left = image.pixelColor(kRenderSize.width() / 2 - 15, kRenderSize.height() / 2);
    const QColor right = image.pixelColor(kRenderSize.width() / 2 + 15, kRenderSize.height() / 2);
    // Compares channels because lighting may darken the map; the extra 20 keeps a nearly black
    // pixel from passing.
    EXPECT_GT(left.green(), 2 * left.blue() + 20) << qPrintable(left.name());
    EXPECT_GT(right.blue(), 2 * right.green() + 20) << qPrintable(right.name());
}

TEST_F(SceneViewportTest, LightsShowAsIconsAndCanBePicked)
{
    figure->setHidden(true, false);
    auto* light = new OxPointLight(QStringLiteral("Lamp"));
    light->setDiffuseColor(QColor(250, 250, 0));
    // Puts the light exactly at the camera's target, so its icon appears in the centre of the
    // widget, where the click below goes. The figure is hidden because it would stand around the
    // light.
    light->getYPosControl()->setValue(50.0f);
    oxScene->addNode(light);
    const QImage image = render();
    EXPECT_GT(oxtest::colourShare(image, QColor(250, 250, 0), 3), 0.0) << "drawn in its colour";
    manager->setActiveTool(QStringLiteral("OxPickTool"));
    oxtest::clickMouse(viewport, QPoint(viewport->width() / 2, viewport->height() / 2));
    EXPECT_EQ(oxScene->getPrimarySelection(), light);
}

} // namespace
