// Wind nodes in the shown main window's viewport: the grey wire fan, its
// pick colour and picking it with the mouse.
#include "linkedplugin.h"
#include "optwindnode.h"
#include "ox3dviewport.h"
#include "oxboolproperty.h"
#include "oxdrawstyle.h"
#include "oximagerenderhandler.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QTest>
#include <QVector3D>

namespace {

// Size of the offscreen render that the grey counts are taken from; picking works in the widget's
// own coordinates and does not depend on it.
const QSize kViewSize(320, 240);

// The viewport looking at the origin from the front, ground hidden.
class WindNodeViewport : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before window is used.
        if (HasFatalFailure())
            return;
        OxViewportMgr* manager = window->getViewportMgr();
        viewport = manager->getActiveViewport()->get3DViewport();
        manager->getSceneDrawer()->setGroundVisible(false);
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Perspective);
        camera.setAngles(0.0f, 0.0f);
        // The target is twelve units up, the same point as the hub that the picking test aims at,
        // so the fan sits in the middle of the view.
        camera.setTarget(QVector3D(0.0f, 12.0f, 0.0f));
        camera.setDistance(60.0f);
        viewport->setCamera(camera);
    }
    QImage renderView()
    {
        OxImageRenderHandler handler(kViewSize, 0, QString());
        handler.setBackColor(viewport->getBackground());
        EXPECT_TRUE(viewport->renderHardware(&handler));
        return handler.getImage();
    }
    Ox3DViewport* viewport = nullptr;
};

// Pixels of the fan's grey (0.6 of white).
int greyPixels(const QImage& image)
{
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // 0.6 * 255 is 153, so a pixel counts when each channel lies in 150 to 156; the
            // comparison adds 1 or 0.
            grey += qAbs(c.red() - 153) <= 3 && qAbs(c.green() - 153) <= 3 && qAbs(c.blue() - 153) <= 3;
        }
    return grey;
}

TEST_F(WindNodeViewport, theFanIsDrawnInGreyLinesAndNotWhenHidden)
{
    // The view without the node may already hold some grey, so both later counts are compared with
    // this one and not with zero.
    const int before = greyPixels(renderView());
    auto* wind = new OptWindNode;
    oxScene->addNode(wind);
    const QImage drawn = renderView();
    oxtest::saveArtefact(drawn, QStringLiteral("windnode_fan.png"));
    EXPECT_GT(greyPixels(drawn), before + 100);
    wind->getVisibilityControl()->setBoolValue(false);
    EXPECT_EQ(greyPixels(renderView()), before);
}

TEST_F(WindNodeViewport, theNodeOfIndex255IsPickedInItsColourAndAClickSelectsIt)
{
    EXPECT_EQ(OxDrawStyle::nodePickColor(255), QColor(0, 1, 255));
    // The fillers take indices 0 to 254, which leaves 255 for the wind node; the assertion on
    // getNodeIndex stops the test if the scene did not begin empty.
    for (int i = 0; i < 255; ++i)
        oxScene->addNode(new OxNode(QStringLiteral("Empty %1").arg(i)));
    auto* wind = new OptWindNode;
    oxScene->addNode(wind);
    ASSERT_EQ(oxScene->getNodeIndex(wind), 255);
    settle();
    // The hub's middle: the hexagon is filled in the pick pass.
    const QPoint hub = oxtest::viewportPointOf(*viewport, OxVec3(0, 12, 0));
    int id = 0;
    EXPECT_EQ(viewport->pickAt(hub, id), OxDrawStyle::PickNode);
    EXPECT_EQ(id, 255) << "the pixel (0, 1, 255) names scene index 255";
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, hub);
    settle();
    EXPECT_EQ(oxScene->getPrimarySelection(), wind);

    wind->getSelectabilityControl()->setBoolValue(false);
    EXPECT_EQ(viewport->pickAt(hub, id), OxDrawStyle::PickNothing) << "an unselectable node is not picked";
}

} // namespace
