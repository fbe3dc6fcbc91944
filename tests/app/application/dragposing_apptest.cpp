// Posing with the physics tool, and the window as it first shows, as a user meets them.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxviewportmgr.h"
#include "oxviewtool.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QTest>

namespace {

class DragPosingInTheWindow : public oxtest::ApplicationTest {
protected:
    // The rotation channels X, Y, Z of every bone, in the figure's order.
    static QVector<float> channels(const QList<OxBone*>& bones)
    {
        QVector<float> values;
        for (const OxBone* bone : bones)
            values << bone->getXRotControl()->getValue() << bone->getYRotControl()->getValue()
                   << bone->getZRotControl()->getValue();
        return values;
    }
};

// With nothing pinned a drag turns the dragged bone and its ancestors below
// the hip, which holds; the other bones keep their channels to the bit.
TEST_F(DragPosingInTheWindow, DraggingTheLeftForearmTurnsItsChainFromThePoseAndUndoBringsItBack)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    OxBone* forearm = figure->findBone(QStringLiteral("lForeArm"));
    ASSERT_TRUE(chest && forearm);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chest);
    typeInParameters(chest->getZRotControl(), QStringLiteral("30"));
    ASSERT_EQ(chest->getZRotControl()->getValue(), 30.0f) << "typed in the Parameters pane";
    // Bones off the chain posed too, so that keeping them shows.
    const struct {
        const char* bone;
        OxVec3 degrees;
    } offChain[] = {{"rArm", OxVec3(20, -15, -40)},
                    {"rForeArm", OxVec3(0, 25, 0)},
                    {"lThigh", OxVec3(-25, 0, 5)},
                    {"rShin", OxVec3(30, 0, 0)},
                    {"head", OxVec3(0, 10, 0)}};
    for (const auto& bonePose : offChain) {
        OxBone* bone = figure->findBone(QLatin1String(bonePose.bone));
        ASSERT_NE(bone, nullptr) << bonePose.bone;
        bone->getXRotControl()->setValue(bonePose.degrees.x);
        bone->getYRotControl()->setValue(bonePose.degrees.y);
        bone->getZRotControl()->setValue(bonePose.degrees.z);
    }

    pressKeys(QKeySequence(QStringLiteral("Alt+Shift+P")));
    const OxViewTool* tool = window->getViewportMgr()->getActiveTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_STREQ(tool->metaObject()->className(), "OxEasyPosingTool") << "Alt+Shift+P";
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    const QList<OxBone*> chain = {forearm, figure->findBone(QStringLiteral("lArm")), chest,
                                  figure->findBone(QStringLiteral("abdomen"))};
    const QVector<float> posed = channels(bones);
    // A click picks the forearm and, without a move, changes no pose.
    const OxVec3 start = forearm->getWSBoundingBox().getCenter();
    const QPoint from = viewportPoint(start);
    click(from);
    ASSERT_EQ(oxScene->getPrimarySelection(), forearm);
    EXPECT_EQ(channels(bones), posed);
    const int steps = oxUndoStack->count();

    // A short pull bends the posed chain a little: a model that started from
    // another pose would throw the chest far off its 30 degrees.
    drag(from, from + QPoint(4, 4));
    EXPECT_NEAR(chest->getZRotControl()->getValue(), 30.0f, 3.0f);
    EXPECT_NEAR(chain[1]->getZRotControl()->getValue(), posed[3 * bones.indexOf(chain[1]) + 2], 3.0f);

    // A long pull: the forearm follows; every bone off the chain keeps its channels.
    drag(viewportPoint(forearm->getWSBoundingBox().getCenter()), from + QPoint(60, -60));
    EXPECT_GT((forearm->getWSBoundingBox().getCenter() - start).length(), 10.0f) << "the forearm follows the mouse";
    const QVector<float> pulled = channels(bones);
    for (int b = 0; b < bones.size(); ++b)
        for (int c = 3 * b; c < 3 * b + 3; ++c)
            if (!chain.contains(bones[b]))
                EXPECT_EQ(pulled[c], posed[c]) << bones[b]->getName().toStdString() << " channel " << c % 3;
    EXPECT_NE(pulled, posed);
    screenshot(QStringLiteral("dragged"));

    ASSERT_EQ(oxUndoStack->count(), steps + 2) << "one step a drag";
    triggerMenu(QStringLiteral("Edit/Undo Movana"));
    triggerMenu(QStringLiteral("Edit/Undo Movana"));
    EXPECT_EQ(channels(bones), posed) << "Undo brings the pose back";
}

// A fresh window shows itself and its docks only, and nothing lies over its menus.
TEST_F(DragPosingInTheWindow, AFreshWindowShowsNothingOverItsMenus)
{
    // Widgets drawn off the screen (pictures of the shader bricks) are no windows a user sees.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top != window && !top->testAttribute(Qt::WA_DontShowOnScreen))
            EXPECT_TRUE(qobject_cast<QDockWidget*>(top) && top->parentWidget() == window)
                << top->metaObject()->className() << " \"" << top->objectName().toStdString() << "\" is shown";
    const QMenuBar* menus = window->menuBar();
    ASSERT_TRUE(menus->isVisible());
    const QRect bar(menus->mapTo(window, QPoint(0, 0)), menus->size());
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && child != menus && !menus->isAncestorOf(child) && child->window() == window)
            EXPECT_FALSE(QRect(child->mapTo(window, QPoint(0, 0)), child->size()).intersects(bar))
                << child->metaObject()->className() << " \"" << child->objectName().toStdString() << "\" covers the menus";
    screenshot(QStringLiteral("start"));
}

} // namespace
