// A shader dragged from the gallery onto the active viewport: the material
// pick pass, the highlight of the surface under the pointer and the drop,
// recorded as the shell's call.
#include "catalogtestlibrary.h"
#include "ox3dviewport.h"
#include "oxdrawstyle.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxvec3.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "tmytextdrag.h"
#include "tshaderview.h"
#include "vdimagerdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace catalogtest;

namespace {

// A plane facing the viewport's camera, filling its middle; the ground hidden.
class CatalogDrag : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so without this
        // check the lines below would run on a window that may not exist.
        if (HasFatalFailure())
            return;
        makeViewportCurrent();
        OxQuestions::reset();
        viewport = window->getViewportMgr()->getActiveViewport()->get3DViewport();
        window->getViewportMgr()->getSceneDrawer()->setGroundVisible(false);
        auto* node = new OxNode(QStringLiteral("Plane"));
        // The box is 120 wide, 100 high and 1 thick, standing on y = 0. Its middle is (0, 50, 0),
        // the point the camera is aimed at below, so centre() falls on it.
        node->setObject(oxtest::makeBoxObject(QStringLiteral("Plane"), OxVec3(-60.0f, 0.0f, -0.5f), OxVec3(60.0f, 100.0f, 0.5f)));
        oxScene->addNode(node);
        // The new object's material is the last one registered at this moment. Read it before
        // anything else can add a material.
        plane = lastMaterial();
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Perspective);
        camera.setAngles(0.0f, 0.0f);
        camera.setTarget(QVector3D(0.0f, 50.0f, 0.0f));
        camera.setDistance(150.0f);
        viewport->setCamera(camera);
    }
    void TearDown() override
    {
        oxScene->clear();
        MainWindowTest::TearDown();
    }
    static OxMaterial* lastMaterial() { return OxMaterial::getMaterial(OxMaterial::getNumMaterials() - 1); }
    QPoint centre() const { return viewport->rect().center(); }
    // Sends a drag event of `type` at `point` to the viewport; whether it was accepted.
    bool send(QEvent::Type type, const QPoint& point)
    {
        // The events keep only a pointer to this data. It may live on the stack because
        // sendEvent() returns after the event has been handled.
        QMimeData data;
        data.setText(QStringLiteral("shader"));
        if (type == QEvent::Drop) {
            QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &drop);
            return drop.isAccepted();
        }
        // Enter and move share one event class and differ only in the type passed here, while a
        // drop needs its own class above.
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, type);
        QApplication::sendEvent(viewport, &move);
        return move.isAccepted();
    }

    Ox3DViewport* viewport = nullptr;
    OxMaterial* plane = nullptr;
    RecordingCalls shell;
    TUserBlockList blocks;
};

TEST_F(CatalogDrag, theMaterialPickFindsThePlaneUnderThePointerAndNothingOverTheBackground)
{
    EXPECT_EQ(viewport->pickOnMaterial(centre()), plane);
    // (2, 2) lies inside the viewport but beside the plane, and (-5, 10) lies outside the viewport
    // altogether. Both must give null.
    EXPECT_EQ(viewport->pickOnMaterial(QPoint(2, 2)), nullptr);
    EXPECT_EQ(viewport->pickOnMaterial(QPoint(-5, 10)), nullptr);
    // The node pick pass still picks the node.
    int id = -1;
    EXPECT_EQ(viewport->pickAt(centre(), id), OxDrawStyle::PickNode);
}

TEST_F(CatalogDrag, aSurfaceShaderHighlightsTheSurfaceUnderThePointerAndIsAppliedToItAlone)
{
    TShaderView gallery(nullptr, &blocks);
    VDMaterialDef plastic(QStringLiteral("Plastic"), QStringLiteral("Plastic"), QString());
    // The events carry only the text "shader", so the shader's name in the recorded call has to
    // come from this object. It must stay alive until the drop has been handled.
    auto* drag = new TMyTextDrag(QStringLiteral("Plastic"), &gallery, &plastic, &gallery);
    EXPECT_TRUE(send(QEvent::DragEnter, centre()));
    // Entering is accepted wherever the pointer is, but a move is accepted only over a surface,
    // and a refused move leaves no highlight.
    EXPECT_FALSE(send(QEvent::DragMove, QPoint(2, 2))); // the background
    EXPECT_EQ(viewport->getDrawStyle().getHighlightMaterial(), nullptr);
    EXPECT_TRUE(send(QEvent::DragMove, centre()));
    EXPECT_EQ(viewport->getDrawStyle().getHighlightMaterial(), plane);
    EXPECT_EQ(viewport->getDrawStyle().getHighlightColor(), QColor(1, 0, 0, 255));
    // Draws a frame with the highlight in place before the picture is taken.
    viewport->updateGL();
    const QImage shown = viewport->grabFrameBuffer();
    oxtest::saveArtefact(shown, QStringLiteral("shaderbuilder-drag-highlight.png"));
    // The pixel must match the highlight colour exactly, so any shading or blending over the
    // surface would fail here.
    EXPECT_EQ(shown.pixelColor(centre()), QColor(1, 0, 0));

    EXPECT_TRUE(send(QEvent::Drop, centre()));
    // Nothing is selected in this scene: the target comes from the pointer alone, and isolate=true
    // limits the call to that surface.
    EXPECT_EQ(shell.take(), QStringList{"surface Plane Plastic isolate=true kind=1 slot=1 reset=false"});
    EXPECT_EQ(viewport->getDrawStyle().getHighlightMaterial(), nullptr);
    delete drag;

    // A volume asks for its slot first; Escape answers the interior.
    VDVolumeDef fog(QStringLiteral("Fog"), QStringLiteral("Fog"), QString());
    drag = new TMyTextDrag(QStringLiteral("Fog"), &gallery, &fog, &gallery);
    // The question comes up while the drop is being handled, so its answer has to be queued before
    // the events are sent.
    OxQuestions::queueCancel();
    EXPECT_TRUE(send(QEvent::DragEnter, centre()));
    EXPECT_TRUE(send(QEvent::DragMove, centre()));
    EXPECT_TRUE(send(QEvent::Drop, centre()));
    EXPECT_EQ(shell.take(), QStringList{"surface Plane Fog isolate=true kind=4 slot=2 reset=false"});
    delete drag;
}

TEST_F(CatalogDrag, anImagerIsRefusedAndLeftToTheViewport)
{
    TShaderView gallery(nullptr, &blocks);
    VDImagerDef imager(QStringLiteral("Back"), QStringLiteral("Back"), QString());
    auto* drag = new TMyTextDrag(QStringLiteral("Back"), &gallery, &imager, &gallery);
    // The type of the shader plays no part on entering. The refusal comes with the first move,
    // even though the pointer is over the plane.
    EXPECT_TRUE(send(QEvent::DragEnter, centre()));
    EXPECT_FALSE(send(QEvent::DragMove, centre()));
    EXPECT_EQ(viewport->getDrawStyle().getHighlightMaterial(), nullptr);
    // Whether the viewport accepts the drop is left open here. What counts is that no shell call
    // is recorded.
    send(QEvent::Drop, centre());
    EXPECT_TRUE(shell.take().isEmpty());
    delete drag;
}

} // namespace
