/*
 * Drives the posing tool in a real main window with key and mouse events, and checks the bones,
 * the undo stack and the drawn pixels. PosingFigure builds a figure of boxes in the global scene,
 * and MovanaToolTest sets a fixed camera in front of it. A test turns a bone's world position into
 * a pixel with screenPoint, sends a press, moves and a release there, and compares the channels
 * from rotations before and after. MovanaDrawingTest builds on this with grabbed images that are
 * searched for colours near a projected point.
 */
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScriptEngine>
#include <QStackedWidget>
#include <QTest>
#include <QVector>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "kinetratestfigure.h"
#include "kinetrawindowtest.h"
#include "ox3dviewport.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingpane.h"
#include "oxeasyposingtool.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxobject.h"
#include "oxplugin.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxviewcamera.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

namespace {

// A box of six quads from `lo` to `hi` as the bone's own geometry.
void giveBox(OxBone* bone, const OxVec3& lo, const OxVec3& hi)
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    // The bits of the corner number choose the coordinates: bit 0 for x, bit 1 for y, bit 2 for z.
    // Corner 5 is thus (hi.x, lo.y, hi.z), and the face table below relies on this numbering.
    for (int corner = 0; corner < 8; ++corner)
        mesh->addVertex(OxVec3((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z));
    // Each face runs counter-clockwise seen from outside, so its normal points outward. For {4, 5,
    // 7, 6} the first edges go along +X and then +Y, which gives +Z, the side at hi.z. New corners
    // or faces have to keep this turn.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    mesh->activateMaterial(0);
    for (const auto& face : faces) {
        mesh->startFace();
        for (int corner : face)
            mesh->addFaceEdge(corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    auto* shape = new OxPolyShape(bone->getLabel());
    shape->setPolyMesh(mesh);
    auto* object = new OxObject(bone->getLabel());
    object->addShape(shape);
    bone->setObject(object);
}

// A 20-bone figure 100 units tall, standing at the origin and facing +Z.
class PosingFigure {
public:
    PosingFigure()
    {
        skeleton = new OxSkeleton(QStringLiteral("Figure"));
        skeleton->setLabel(QStringLiteral("Figure"));
        OxBone* hip = add(nullptr, "hip", OxVec3(0, 55, 0), OxVec3(0, 62, 0), 8);
        // The inner add has to run first, as it makes the abdomen that the chest hangs on; bones
        // therefore lists the abdomen before the chest.
        OxBone* chest =
            add(add(hip, "abdomen", OxVec3(0, 62, 0), OxVec3(0, 72, 0), 7), "chest", OxVec3(0, 72, 0), OxVec3(0, 84, 0), 8);
        OxBone* neck = add(chest, "neck", OxVec3(0, 84, 0), OxVec3(0, 88, 0), 2);
        add(add(neck, "head", OxVec3(0, 88, 0), OxVec3(0, 100, 0), 5), "jaw", OxVec3(0, 90, 2), OxVec3(0, 88, 5), 1.5f);
        // The right side comes first and lies at negative x, as the figure faces +Z. Each side
        // adds seven bones to the six of the trunk and head, which makes 20.
        for (int side : {-1, 1}) {
            const char* s = side < 0 ? "r" : "l";
            OxBone* collar =
                add(chest, QStringLiteral("%1Collar").arg(s), OxVec3(side * 2.0f, 82, 0), OxVec3(side * 9.0f, 82, 0), 2);
            OxBone* shoulder =
                add(collar, QStringLiteral("%1Shoulder").arg(s), OxVec3(side * 9.0f, 82, 0), OxVec3(side * 25.0f, 82, 0), 2.5f);
            OxBone* forearm =
                add(shoulder, QStringLiteral("%1Forearm").arg(s), OxVec3(side * 25.0f, 82, 0), OxVec3(side * 40.0f, 82, 0), 2.5f);
            OxBone* hand =
                add(forearm, QStringLiteral("%1Hand").arg(s), OxVec3(side * 40.0f, 82, 0), OxVec3(side * 47.0f, 82, 0), 2.5f);
            OxBone* thigh =
                add(hip, QStringLiteral("%1Thigh").arg(s), OxVec3(side * 5.0f, 55, 0), OxVec3(side * 5.0f, 30, 0), 3.5f);
            OxBone* shin = add(thigh, QStringLiteral("%1Shin").arg(s), OxVec3(side * 5.0f, 30, 0), OxVec3(side * 5.0f, 5, 0), 3);
            add(shin, QStringLiteral("%1Foot").arg(s), OxVec3(side * 5.0f, 5, 0), OxVec3(side * 5.0f, 0, 8), 3);
            if (side < 0) {
                rightForearm = forearm;
                rightHand = hand;
            }
            Q_UNUSED(shin);
        }
        // The figure joins the scene complete. This class deletes nothing, so its pointers are
        // good only as long as the scene keeps the nodes.
        oxScene->addNode(skeleton);
    }

    OxSkeleton* skeleton = nullptr;
    QVector<OxBone*> bones;
    OxBone* rightForearm = nullptr;
    OxBone* rightHand = nullptr;
    // Relies on the order in the constructor: rHand has index 9, rThigh 10 and rShin 11. A bone
    // added between them would make this return another one.
    OxBone* rightShin() const { return bones.value(bones.indexOf(rightHand) + 2); }
    OxBone* bone(const char* label) const
    {
        // An unknown label gives null, and so does a label in different case, since the comparison
        // is exact.
        for (OxBone* b : bones)
            if (b->getLabel() == QLatin1String(label))
                return b;
        return nullptr;
    }

private:
    OxBone* add(OxBone* parent, const QString& label, const OxVec3& origin, const OxVec3& end, float half)
    {
        auto* bone = new OxBone(label);
        bone->setLabel(label);
        bone->setOrigin(origin, false);
        bone->setEndPoint(end, false);
        // The box spans origin and end point and is widened by half on every side. The right
        // forearm goes from x = -25 to -40 with half 2.5, so its box reaches from (-42.5, 79.5,
        // -2.5) to (-22.5, 84.5, 2.5).
        const OxVec3 lo(qMin(origin.x, end.x) - half, qMin(origin.y, end.y) - half, qMin(origin.z, end.z) - half);
        const OxVec3 hi(qMax(origin.x, end.x) + half, qMax(origin.y, end.y) + half, qMax(origin.z, end.z) + half);
        giveBox(bone, lo, hi);
        (parent ? static_cast<OxNode*>(parent) : skeleton)->addNodeChild(bone);
        bones << bone;
        return bone;
    }
    OxBone* add(OxBone* parent, const char* label, const OxVec3& origin, const OxVec3& end, float half)
    {
        return add(parent, QLatin1String(label), origin, end, half);
    }
};

// The figure is a member with an initializer, so it is in the scene as soon as the fixture is
// constructed, before arrange looks up the viewport and the tool.
class MovanaToolTest : public oxtest::KinetraWindowTest {
protected:
    void arrange() override
    {
        manager = oxApp->getViewportMgr();
        viewport = manager->getActiveViewport()->get3DViewport();
        ASSERT_NE(viewport, nullptr);
        manager->getSceneDrawer()->setGroundVisible(false);
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Perspective);
        // With both angles at 0 the world's Y axis runs up the screen, so the tests can raise a
        // bone by moving the mouse to smaller pixel y. The target at y = 50 is the middle of the
        // figure.
        camera.setAngles(0.0f, 0.0f);
        camera.setTarget(QVector3D(0.0f, 50.0f, 0.0f));
        camera.setDistance(300.0f);
        viewport->setCamera(camera);
        tool = qobject_cast<OxEasyPosingTool*>(manager->findTool(QStringLiteral("OxEasyPosingTool")));
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(OxEasyPosingTool::current(), tool);
    }
    void activate()
    {
        // Without a window manager the window becomes active only when told so; shortcuts need that.
        QApplication::setActiveWindow(window);
        viewport->setFocus();
        // The tool is switched on by its shortcut, so a test that uses this helper also depends on
        // the key binding and on the focus set above.
        QTest::keyClick(viewport, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
        settle();
    }
    // Where a world point shows in the viewport (widget pixels).
    QPoint screenPoint(const OxVec3& p) const
    {
        const OxViewCamera& camera = viewport->getCamera();
        const QRect area = viewport->rect();
        const QVector3D window =
            QVector3D(p.x, p.y, p.z)
                .project(camera.getViewMatrix(), camera.getProjectionMatrix(float(area.width()) / float(area.height())), area);
        // project counts y from the bottom and widgets count it from the top, hence the flip: in
        // an area 600 pixels high, 450 becomes 150.
        return QPoint(qRound(window.x()), area.height() - qRound(window.y()));
    }
    // Gives three values per bone in the order of bones, so channel c of bone b stands at 3 * b +
    // c. The chest, bone 2, has entries 6 to 8.
    QVector<float> rotations() const
    {
        QVector<float> values;
        for (OxBone* bone : figure->bones)
            values << bone->getXRotControl()->getValue() << bone->getYRotControl()->getValue()
                   << bone->getZRotControl()->getValue();
        return values;
    }

    OxViewportMgr* manager = nullptr;
    Ox3DViewport* viewport = nullptr;
    OxEasyPosingTool* tool = nullptr;
    std::unique_ptr<PosingFigure> figure = std::make_unique<PosingFigure>();
};

TEST_F(MovanaToolTest, DraggingAForearmTurnsTheChainWhileAPinnedHandHolds)
{
    ASSERT_EQ(figure->bones.size(), 20);
    activate();
    ASSERT_EQ(manager->getActiveTool(), tool) << "Alt+Shift+P";

    oxScene->selectOnly(figure->rightHand);
    tool->setBonePinned(figure->rightHand, true);
    ASSERT_TRUE(tool->isBonePinned(figure->rightHand));
    const OxVec3 handBefore = figure->rightHand->getWSPos();
    const QVector<float> before = rotations();
    const OxVec3 forearmCenter = figure->rightForearm->getWSBoundingBox().getCenter();

    // At rest the centre of the forearm's box is (-32.5, 82, 0). The boxes of hand and shoulder
    // overlap this box only near its ends, at x below -37.5 and above -27.5, so the press hits the
    // forearm.
    const QPoint from = screenPoint(forearmCenter);
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    ASSERT_TRUE(tool->isRunning());
    ASSERT_EQ(oxScene->getPrimarySelection(), figure->rightForearm);
    // Counted after the press, so the check at the end shows that the moves and the release
    // together make one step.
    const int steps = oxUndoStack->count();
    for (int dy = 10; dy <= 100; dy += 10)
        oxtest::sendMouse(viewport, QEvent::MouseMove, from - QPoint(0, dy));
    // qWait runs the event loop, so timed work of the drag can go on while the mouse rests.
    for (int tick = 0; tick < 10; ++tick)
        QTest::qWait(12);
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, from - QPoint(0, 100));
    EXPECT_FALSE(tool->isRunning());

    // The forearm rose toward the mouse; the pinned hand stayed.
    EXPECT_GT(figure->rightForearm->getWSBoundingBox().getCenter().y, forearmCenter.y + 3.0f);
    // The pin may give by less than half a unit, while the forearm has to rise by more than 3; the
    // gap between the two tells holding from following.
    EXPECT_LT((figure->rightHand->getWSPos() - handBefore).length(), 0.5f);

    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Movana"));
    oxUndoStack->undo();
    const QVector<float> restored = rotations();
    for (int i = 0; i < before.size(); ++i)
        EXPECT_NEAR(restored[i], before[i], 1e-4f) << "channel " << i;
}

TEST_F(MovanaToolTest, APressWithoutAMoveMakesNoStepAndARightPressCancels)
{
    activate();
    ASSERT_EQ(manager->getActiveTool(), tool);
    const QPoint on = screenPoint(figure->rightForearm->getWSBoundingBox().getCenter());
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, on);
    // The count is taken while the button is down; it serves both for the plain click here and for
    // the cancelled drag further down.
    const int steps = oxUndoStack->count();
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, on);
    EXPECT_EQ(oxUndoStack->count(), steps);

    const QVector<float> before = rotations();
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, on);
    for (int dx = 10; dx <= 60; dx += 10)
        oxtest::sendMouse(viewport, QEvent::MouseMove, on + QPoint(dx, -dx));
    // Shows that the drag did turn something; without this the comparison after the cancel would
    // prove nothing.
    EXPECT_NE(rotations(), before);
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, on + QPoint(60, -60), Qt::RightButton);
    // This release arrives when the drag is already cancelled, and it must not add a step or bring
    // the turned pose back.
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, on + QPoint(60, -60));
    EXPECT_EQ(oxUndoStack->count(), steps);
    const QVector<float> after = rotations();
    for (int i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], before[i], 1e-4f) << "channel " << i;
}

// With nothing pinned the drag turns the dragged bone and its ancestors up to
// the root, which holds; the model starts from the pose as it is, and every
// other bone keeps its channels to the bit.
TEST_F(MovanaToolTest, ADragTurnsOnlyItsChainFromTheCurrentPose)
{
    // The poses cover bones on the dragged chain, such as chest and lShoulder, and bones off it,
    // such as rForearm and head, so both kinds start away from zero.
    const struct {
        const char* label;
        OxVec3 degrees;
    } pose[] = {
        {"chest", OxVec3(0, 0, 30)},    {"lShoulder", OxVec3(10, 0, -20)}, {"rShoulder", OxVec3(20, -15, 40)},
        {"rForearm", OxVec3(0, 25, 0)}, {"lThigh", OxVec3(-25, 0, 5)},     {"rShin", OxVec3(30, 0, 0)},
        {"head", OxVec3(0, 10, 0)},     {"neck", OxVec3(7, 0, 0)},         {"lHand", OxVec3(0, 0, 12)},
    };
    // The bodies are made while the figure stands in its rest pose; the pose
    // comes after.
    activate();
    ASSERT_EQ(manager->getActiveTool(), tool);
    oxScene->selectOnly(figure->bone("lForearm"));
    // An index of 0 or more proves that the forearm already has a body before the pose is set. If
    // the bodies were made later, they could pick up the pose then, and the test would miss a
    // model that keeps the old one.
    ASSERT_GE(tool->model().bodyIndexOf(figure->bone("lForearm")), 0);
    for (const auto& p : pose) {
        OxBone* bone = figure->bone(p.label);
        ASSERT_NE(bone, nullptr) << p.label;
        bone->getXRotControl()->setValue(p.degrees.x);
        bone->getYRotControl()->setValue(p.degrees.y);
        bone->getZRotControl()->setValue(p.degrees.z);
    }
    // The chain goes from the dragged bone up to the abdomen. The hip is left out on purpose: it
    // is the root that holds, so the loop below checks it among the unchanged bones.
    const QVector<OxBone*> chain = {figure->bone("lForearm"), figure->bone("lShoulder"), figure->bone("lCollar"),
                                    figure->bone("chest"), figure->bone("abdomen")};
    OxBone* forearm = chain[0];
    const QVector<float> before = rotations();
    // Taken after the pose is set, since the turned chest and shoulder have moved the forearm away
    // from its rest place.
    const OxVec3 forearmCenter = forearm->getWSBoundingBox().getCenter();
    const QPoint from = screenPoint(forearmCenter);
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, from);
    ASSERT_TRUE(tool->isRunning());
    ASSERT_EQ(oxScene->getPrimarySelection(), forearm);
    const int steps = oxUndoStack->count();

    // A first small pull bends the posed chain a little: a model that started
    // from another pose would throw the chest far off its 30 degrees.
    oxtest::sendMouse(viewport, QEvent::MouseMove, from + QPoint(3, 3));
    EXPECT_NEAR(figure->bone("chest")->getZRotControl()->getValue(), 30.0f, 5.0f);
    EXPECT_NEAR(figure->bone("lShoulder")->getZRotControl()->getValue(), -20.0f, 5.0f);
    // Pixel y grows downward, so this pulls the forearm down and to the right, ending at the
    // offset (40, 80) where the button is released.
    for (int d = 10; d <= 80; d += 10)
        oxtest::sendMouse(viewport, QEvent::MouseMove, from + QPoint(d / 2, d));
    for (int tick = 0; tick < 10; ++tick)
        QTest::qWait(12);
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, from + QPoint(40, 80));
    EXPECT_GT((forearm->getWSBoundingBox().getCenter() - forearmCenter).length(), 3.0f) << "the forearm follows";

    const QVector<float> after = rotations();
    bool chainTurned = false;
    for (int b = 0; b < figure->bones.size(); ++b) {
        const bool onChain = chain.contains(figure->bones[b]);
        // Covers the three entries of bone b in rotations; c % 3 turns the index back into the
        // bone's own channel for the message.
        for (int c = 3 * b; c < 3 * b + 3; ++c) {
            if (onChain)
                chainTurned = chainTurned || after[c] != before[c];
            else
                EXPECT_EQ(after[c], before[c]) << figure->bones[b]->getLabel().toStdString() << " channel " << c % 3;
        }
    }
    EXPECT_TRUE(chainTurned);

    ASSERT_EQ(oxUndoStack->count(), steps + 1);
    oxUndoStack->undo();
    // Whole vectors are compared, so the undo has to bring back each channel exactly, without a
    // tolerance.
    EXPECT_EQ(rotations(), before);
}

// The options pane waits hidden in the main window until a pane hosts it;
// shown there at start it would lie over the menu bar.
TEST_F(MovanaToolTest, TheOptionsPaneShowsOnlyWhereAPaneHostsIt)
{
    settle();
    QWidget* options = tool->getPane();
    ASSERT_NE(options, nullptr);
    // window() gives the top-level widget, so this shows that the pane sits inside the main window
    // and is no window of its own.
    EXPECT_EQ(options->window(), window);
    EXPECT_FALSE(options->isVisible());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top != window && top->isVisible() && qobject_cast<OxEasyPosingPane*>(top));
    const QMenuBar* menus = window->menuBar();
    ASSERT_TRUE(menus->isVisible());
    // geometry() is relative to the parent, so only direct children of the window can be compared
    // with the menu bar.
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != menus && child->isVisible())
            EXPECT_FALSE(child->geometry().intersects(menus->geometry())) << child->metaObject()->className();

    // Hosted as the Tool pane hosts it, it shows.
    QStackedWidget host;
    // addWidget makes the pane a child of the stack, which takes it out of the main window.
    host.addWidget(options);
    host.show();
    EXPECT_TRUE(options->isVisible());
    // The stack deletes its children when it goes out of scope, so the pane has to return to the
    // window before that.
    options->setParent(window);
}

// The pin actions act on the selection only while the tool is the active tool.
TEST_F(MovanaToolTest, ThePinActionsWorkOnlyWhileTheToolIsActive)
{
    OxAction* toggle = window->getActionMgr()->findAction(QStringLiteral("KinetraPinAction"));
    OxAction* clear = window->getActionMgr()->findAction(QStringLiteral("KinetraUnPinAction"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Toggle Pins"));
    EXPECT_EQ(clear->getDescription(), QStringLiteral("Remove all the pins of the selected figure"));
    EXPECT_EQ(toggle->getActionGroup(), QStringLiteral("Kinetra"));
    // Both bones stay selected for the whole test, as it makes no further selection. The active
    // tool is then what differs between the triggers.
    oxScene->selectOnly(figure->rightHand);
    oxScene->selectNode(figure->rightForearm);

    ASSERT_TRUE(manager->setActiveTool(QStringLiteral("OxPickTool")));
    toggle->trigger();
    EXPECT_FALSE(tool->isBonePinned(figure->rightHand)) << "another tool is active";

    activate();
    toggle->trigger();
    EXPECT_TRUE(tool->isBonePinned(figure->rightHand));
    EXPECT_TRUE(tool->isBonePinned(figure->rightForearm));

    ASSERT_TRUE(manager->setActiveTool(QStringLiteral("OxPickTool")));
    // The pins are still there after the change of tool, so this trigger would have something to
    // remove if it acted.
    clear->trigger();
    EXPECT_TRUE(tool->isBonePinned(figure->rightHand)) << "another tool is active";
    manager->setActiveTool(tool);
    clear->trigger();
    EXPECT_FALSE(tool->isBonePinned(figure->rightHand));
    EXPECT_FALSE(tool->isBonePinned(figure->rightForearm));
}

// The saved state, run on a fresh main window, restores the tool's settings;
// where no such tool exists it does nothing.
TEST_F(MovanaToolTest, TheSavedStateRestoresTheSettingsInAFreshWindow)
{
    auto* pane = qobject_cast<OxEasyPosingPane*>(tool->getPane());
    ASSERT_NE(pane, nullptr);
    pane->setAutoManipMode(false);
    pane->setDragPosition(2);
    pane->setPinPosition(1);
    pane->setGizmo(1);
    pane->setSpeedOption(56);
    OxScript script;
    pane->saveState(script);

    // The pointers taken from the first window, such as tool, pane and manager, are not to be used
    // from here on; the new window's tool is looked up again.
    oxApp->destroyInterface();
    showMainWindow();
    // An ASSERT that fails inside a called function leaves only that function, so the test has to
    // ask for it here.
    ASSERT_FALSE(HasFatalFailure());
    auto* fresh = qobject_cast<OxEasyPosingTool*>(oxApp->getViewportMgr()->findTool(QStringLiteral("OxEasyPosingTool")));
    ASSERT_NE(fresh, nullptr);
    // The saved 56 is also the default. The new tool first gets 10, a step of 0.035, so that the
    // 0.15 checked below can only come from the script.
    qobject_cast<OxEasyPosingPane*>(fresh->getPane())->setSpeedOption(10);
    ASSERT_TRUE(fresh->autoManipulation());
    ASSERT_EQ(fresh->getGizmo(), 0);

    ASSERT_TRUE(script.execute()) << qPrintable(script.getError());
    EXPECT_FALSE(fresh->autoManipulation());
    EXPECT_EQ(fresh->dragLoop().dragPosition(), 2);
    EXPECT_EQ(fresh->model().pinPosition(), 1);
    EXPECT_EQ(fresh->getGizmo(), 1);
    EXPECT_FLOAT_EQ(fresh->dragLoop().stepSize(), 0.15f);

    // A window whose tools were never made answers no tool: the script runs and changes nothing.
    QScriptEngine engine;
    OxMainWindow bare;
    // The script finds its window through this global name. newQObject leaves ownership with the
    // caller by default, so the engine does not delete the window on the stack.
    engine.globalObject().setProperty(QStringLiteral("MainWindow"), engine.newQObject(&bare));
    // The script would set the gizmo to 1, so the 0 found afterwards shows that it did not reach
    // this tool.
    fresh->setGizmo(0);
    EXPECT_TRUE(script.execute(&engine)) << qPrintable(script.getError());
    EXPECT_EQ(fresh->getGizmo(), 0);
}

// The first pixel near `around` (within `radius`) that `match` accepts.
bool anyPixel(const QImage& image, const QPoint& around, int radius, const std::function<bool(const QColor&)>& match)
{
    // Searches a square of 2 * radius + 1 pixels a side, so 7 by 7 for a radius of 3. Positions
    // outside the image are skipped before their colour is read, and a square wholly outside gives
    // false.
    for (int y = around.y() - radius; y <= around.y() + radius; ++y)
        for (int x = around.x() - radius; x <= around.x() + radius; ++x)
            if (image.rect().contains(x, y) && match(image.pixelColor(x, y)))
                return true;
    return false;
}

bool isColor(const QColor& c, int r, int g, int b)
{
    // Each channel may be off by up to 29. That is narrow enough to keep the pin's (204, 0, 0)
    // apart from the box's (255, 64, 64), as no green value fits both.
    return qAbs(c.red() - r) < 30 && qAbs(c.green() - g) < 30 && qAbs(c.blue() - b) < 30;
}

class MovanaDrawingTest : public MovanaToolTest {
protected:
    // The point of the centre cube (half size l / 8) that shows farthest
    // from the arrows' thick shafts on screen.
    QPoint clearOfShafts(const OxVec3& p, float l) const
    {
        const QPointF centre = screenPoint(p);
        QPointF tips[3];
        for (int axis = 0; axis < 3; ++axis) {
            OxVec3 along;
            along[axis] = 0.85f * l;
            tips[axis] = screenPoint(p + along);
        }
        auto distanceToShaft = [&](const QPointF& q, const QPointF& tip) {
            const QPointF d = tip - centre;
            // t is the place of the nearest point along the shaft, held between 0 at the centre
            // and 1 at the tip. The camera must not look straight along an axis: centre and tip
            // would then coincide and the divisor would be 0.
            const qreal t = qBound(0.0, QPointF::dotProduct(q - centre, d) / QPointF::dotProduct(d, d), 1.0);
            const QPointF nearest = centre + d * t;
            return std::hypot(q.x() - nearest.x(), q.y() - nearest.y());
        };
        QPoint best = screenPoint(p);
        // A distance is never negative, so starting from -1 makes the first sample count.
        qreal bestDistance = -1;
        // 0.11 stays a little within the half size of 0.125, so the samples do not touch the
        // cube's edge. Points inside it serve too, since they also project onto the cube.
        const float h = 0.11f * l;
        for (float x = -h; x <= h; x += h / 4)
            for (float y = -h; y <= h; y += h / 4)
                for (float z = -h; z <= h; z += h / 4) {
                    const QPoint q = screenPoint(p + OxVec3(x, y, z));
                    qreal distance = 1e9;
                    // A sample counts by its nearest shaft, and the sample whose nearest shaft is
                    // farthest away wins.
                    for (const QPointF& tip : tips)
                        distance = qMin(distance, distanceToShaft(q, tip));
                    if (distance > bestDistance) {
                        bestDistance = distance;
                        best = q;
                    }
                }
        return best;
    }
    QImage shot(const QString& name)
    {
        // Drawn anew first, so that the grabbed image shows the state the test has just set.
        viewport->updateGL();
        const QImage image = viewport->grabFrameBuffer();
        oxtest::saveArtefact(image, name);
        return image;
    }
    // The world length of `pixels` screen pixels at `point`.
    float pixelLength(float pixels, const OxVec3& point) const
    {
        const OxViewCamera& camera = viewport->getCamera();
        const QRect area(0, 0, viewport->width(), viewport->height());
        const QMatrix4x4 projection = camera.getProjectionMatrix(float(area.width()) / float(area.height()));
        const QVector3D p(point.x, point.y, point.z);
        const QVector3D window = p.project(camera.getViewMatrix(), projection, area);
        // The shifted point keeps its depth, so the length is measured parallel to the screen. The
        // y value needs no flip as in screenPoint, because it goes straight back into unproject.
        const QVector3D moved =
            QVector3D(window.x() + pixels, window.y(), window.z()).unproject(camera.getViewMatrix(), projection, area);
        return (moved - p).length();
    }
};

TEST_F(MovanaDrawingTest, PinsAndBoxesShowAtPinnedBonesAndTheDraggedOneIsGreen)
{
    activate();
    oxScene->selectOnly(figure->rightHand);
    tool->setBonePinned(figure->rightHand, true);
    // Another bone of the figure is selected, so the pin and the box must show without the hand
    // itself being selected.
    oxScene->selectOnly(figure->rightShin());
    const QPoint hand = screenPoint(figure->rightHand->getWSPos());
    const QImage pinned = shot(QStringLiteral("movana-pins.png"));
    EXPECT_TRUE(anyPixel(pinned, hand, 12, [](const QColor& c) { return isColor(c, 204, 0, 0); })) << "red pin";
    const OxBox3 box = figure->rightHand->getWSBoundingBox();
    // The upper corner on the hand's outer side, (-49.5, 84.5, 2.5) at rest. A stippled line has
    // gaps, so the search covers a few pixels around it.
    const QPoint corner = screenPoint(OxVec3(box.getMin().x, box.getMax().y, box.getMax().z));
    EXPECT_TRUE(anyPixel(pinned, corner, 4, [](const QColor& c) { return isColor(c, 255, 64, 64); })) << "stippled box";

    // No move follows this press, so the pin is looked for at the pixel computed before it.
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, screenPoint(box.getCenter()));
    ASSERT_TRUE(tool->isRunning());
    const QImage dragged = shot(QStringLiteral("movana-dragged-pin.png"));
    EXPECT_TRUE(anyPixel(dragged, hand, 12, [](const QColor& c) { return isColor(c, 0, 204, 0); })) << "green pin";
    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, screenPoint(box.getCenter()));
}

// During a drag the bones show the drag colours; the release clears them.
TEST_F(MovanaDrawingTest, BonesShowTheDragColoursUntilTheRelease)
{
    activate();
    oxScene->selectOnly(figure->rightHand);
    tool->setBonePinned(figure->rightHand, true);
    const QPoint forearm = screenPoint(figure->rightForearm->getWSBoundingBox().getCenter());
    oxtest::sendMouse(viewport, QEvent::MouseButtonPress, forearm);
    ASSERT_TRUE(tool->isRunning());
    // The dragged bone is green and the pinned one red; each of the rest may be blue or gray, and
    // the test does not say which.
    EXPECT_EQ(figure->rightForearm->getManipOverColor(), QColor(Qt::green).lighter(150));
    EXPECT_EQ(figure->rightHand->getManipOverColor(), QColor(Qt::red).lighter(150));
    const QList<QColor> others = {QColor(Qt::blue).lighter(150), QColor(Qt::gray).lighter(150)};
    for (OxBone* bone : figure->bones)
        if (bone != figure->rightForearm && bone != figure->rightHand)
            EXPECT_TRUE(others.contains(bone->getManipOverColor())) << bone->getLabel().toStdString();
    const QImage image = shot(QStringLiteral("movana-drag-colours.png"));
    // Lighting changes the drawn shade, so the check asks only that green clearly outweighs red
    // and blue.
    EXPECT_TRUE(anyPixel(image, forearm, 2, [](const QColor& c) {
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    })) << "the dragged forearm is green";

    oxtest::sendMouse(viewport, QEvent::MouseButtonRelease, forearm);
    for (OxBone* bone : figure->bones)
        EXPECT_FALSE(bone->getManipOverColor().isValid()) << bone->getLabel().toStdString();
}

TEST_F(MovanaDrawingTest, TheGizmoShowsItsArrowsAndEveryPartCanBePicked)
{
    OxViewCamera camera = viewport->getCamera();
    // The view is turned so that the three arrows spread out on the screen; seen from the front,
    // the Z arrow would point at the viewer.
    camera.setAngles(35.0f, -25.0f);
    viewport->setCamera(camera);
    activate();
    oxScene->selectOnly(figure->rightForearm);
    // In this mode the arrows follow the world axes, so the fixed directions in axes fit, however
    // the forearm is turned.
    tool->setGizmo(OxEasyPosingTool::WorldGizmo);
    const OxVec3 p = figure->rightForearm->getWSBoundingBox().getCenter();
    // The places on the gizmo are given as fractions of l, the world length of 80 pixels at p, so
    // they fit its size on screen at this camera distance.
    const float l = pixelLength(80.0f, p);
    const QImage image = shot(QStringLiteral("movana-gizmo.png"));
    const int colors[3][3] = {{230, 0, 0}, {0, 230, 0}, {0, 0, 230}};
    const OxVec3 axes[3] = {OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const QPoint tip = screenPoint(p + axes[axis] * (0.93f * l));
        const int* c = colors[axis];
        EXPECT_TRUE(anyPixel(image, tip, 3, [c](const QColor& px) { return isColor(px, c[0], c[1], c[2]); })) << "arrow " << axis;
    }

    // The arrows are tried at 0.6 of their length, and the planes at 0.42 along both of their
    // axes, away from the arrows.
    const struct {
        OxVec3 offset;
        int part;
    } parts[] = {
        {axes[0] * 0.6f, OxTransformTool::XArrow},           {axes[1] * 0.6f, OxTransformTool::YArrow},
        {axes[2] * 0.6f, OxTransformTool::ZArrow},           {OxVec3(0.42f, 0.42f, 0), OxTransformTool::XYPlane},
        {OxVec3(0, 0.42f, 0.42f), OxTransformTool::YZPlane}, {OxVec3(0.42f, 0, 0.42f), OxTransformTool::ZXPlane},
    };
    for (const auto& part : parts)
        EXPECT_EQ(viewport->pickOnGizmo(screenPoint(p + part.offset * l)), part.part) << "part " << part.part;
    // At p itself the shafts meet and could be picked instead, so the centre is tried where the
    // cube shows farthest from them.
    EXPECT_EQ(viewport->pickOnGizmo(clearOfShafts(p, l)), OxTransformTool::Centre);
}

} // namespace
