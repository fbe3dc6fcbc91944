/*
 * Runs the Strinder actions of a real main window and checks what they do to the pane, the layer
 * group, the layer and its poses. The fixture fills the first layer with three poses and places
 * the control point among them; the tests then look up each action by class name in the window's
 * action manager and execute it. Commands that ask for a text take it from OxQuestions, so the
 * answer must be queued before the command runs. The later tests cover the checkable switches,
 * which mirror the state of the pane, and the content of the context menus.
 */
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayergroup.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpane.h"
#include "oxstrinderpose.h"
#include "strinderfigurepanetest.h"
#include "strindertest.h"

#include <QImage>
#include <QMenu>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <functional>

namespace {

// The Strinder actions of a shown main window, on the first layer of a
// figure holding three dots with different smiles.
class StrinderActions : public oxtest::StrinderFigurePaneTest {
protected:
    // A pose takes the values the figure has at that moment, so the smile is set before each
    // addPose. Swapping the two lines would give each dot the smile of the one before it.
    void arrange() override
    {
        group = pane->getLayerGroupByNode(fig.figure);
        layer = pane->getActiveLayer();
        ASSERT_EQ(layer, group->getLayer(0));
        const float smiles[] = {0.0f, 1.0f, 0.9f};
        const QPoint places[] = {{0, 0}, {100, 0}, {50, 80}};
        for (int i = 0; i < 3; ++i) {
            fig.smile->setValue(smiles[i]);
            layer->addPose(places[i].x(), places[i].y());
        }
        // The point 30,20 lies inside the triangle of the dots and on none of them, so each dot
        // has a part in the blend.
        layer->getControlPoint()->setPosition(30, 20);
    }

    OxAction* action(const QString& className) const { return window->getActionMgr()->findAction(className); }
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep a null
    // action from being executed.
    void execute(const QString& className)
    {
        OxAction* found = action(className);
        ASSERT_NE(found, nullptr) << className.toStdString();
        found->executeAction();
    }

    // Both are set in arrange and only borrowed; the fixture doesn't delete them.
    OxStrinderLayerGroup* group = nullptr;
    OxStrinderLayer* layer = nullptr;
};

// The class name is the key for finding an action, its object name and its Qt class name at once,
// and all three must agree. The menu test below relies on it, since it identifies entries by
// object name.
TEST_F(StrinderActions, eachIsFoundByItsClassNameWithItsTexts)
{
    const struct {
        const char* className;
        const char* text;
        const char* description;
        bool checkable;
    } cases[] = {
        {"OxStrinderPlayAudioAction", "Play Audio",
         "If on, the audio file for the scene (if one is present) is played while previewing and recording.", true},
        {"OxStrinderFillFramesAction", "Fill Skipped Frames",
         "If on, keys are set during playback/scrubbing on frames that were skipped while recording.", true},
        {"OxStrinderExtendFramesAction", "Extend Frames", "If on, the timeline is extended with new frames while recording.",
         true},
        {"OxStrinderZoomToFitAction", "Zoom to Fit", "Zoom so that all pose dots are visible.", false},
        {"OxStrinderResetViewAction", "Reset View", "Reset the view to its initial state.", false},
        {"OxStrinderCenterViewAction", "Center View", "Center the view around all pose dots without changing zoom.", false},
        {"OxStrinderAddLayerAction", "Add Layer", "Add a new layer for the active item.", false},
        {"OxStrinderDeleteLayerAction", "Delete Layer", "Delete the active layer.", false},
        {"OxStrinderRenameLayerAction", "Rename Layer", "Rename the active layer.", false},
        {"OxStrinderClearLayerAction", "Clear Layer", "Remove all pose dots from the active layer.", false},
        {"OxStrinderClearLayerAnimationAction", "Clear Layer Animation",
         "Clear the animation from the parameters which this layer affects.", false},
        {"OxStrinderDeletePoseAction", "Delete Selected Pose", "Delete the currently selected pose dot.", false},
        {"OxStrinderAssignImageAction", "Assign Image", "Assigns an image to the currently selected pose dot.", false},
        {"OxStrinderImageScaleAction", "Scale Image", "Assigns scale for the image of a selected scale dot.", false},
        {"OxStrinderDisablePoseAction", "Toggle Enabled", "Turns the influence of the pose dot on/off.", false},
        {"OxStrinderUpdatePoseAction", "Update Selected Pose", "Saves the figure's current pose to the selected pose dot.",
         false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        OxAction* found = action(QLatin1String(c.className));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->objectName(), QLatin1String(c.className));
        // Qt reports the name of the nearest base class when a class lacks the Q_OBJECT macro, so
        // this also catches an action without it.
        EXPECT_STREQ(found->metaObject()->className(), c.className);
        EXPECT_EQ(found->text(), QLatin1String(c.text));
        EXPECT_EQ(found->getDescription(), QLatin1String(c.description));
        EXPECT_EQ(found->getActionGroup(), QStringLiteral("Strinder"));
        EXPECT_EQ(found->isCheckable(), c.checkable);
    }
}

// The steps build on each other: the view is changed and fitted, a second layer is added, renamed
// and deleted again, then the first layer is blended and emptied. Their order matters, because
// each command acts on what the previous one left active.
TEST_F(StrinderActions, viewAndLayerCommandsActOnTheActiveLayer)
{
    OxStrinderLayerView* view = layer->getView();
    // A zoom other than 1 gives the reset something to change.
    view->setZoom(3.0f, 0, 0);
    execute(QStringLiteral("OxStrinderResetViewAction"));
    EXPECT_FLOAT_EQ(view->getZoom(), 1.0f);
    execute(QStringLiteral("OxStrinderCenterViewAction"));
    EXPECT_FLOAT_EQ(view->getZoom(), 1.0f);
    // The dots span 0 to 100 across and 0 to 80 down, so their centre is 50,40 and must land in
    // the middle of the view.
    EXPECT_EQ(view->layerToView(50, 40), QPoint(view->width() / 2, view->height() / 2));
    execute(QStringLiteral("OxStrinderZoomToFitAction"));
    // The spans of 100 and 80 each get 64 more, which gives 164 and 144. The smaller of the two
    // ratios is used, so that the dots fit in both directions.
    EXPECT_FLOAT_EQ(view->getZoom(), std::min(view->width() / 164.0f, view->height() / 144.0f));

    // Adding a layer asks for its title, which becomes the text of the new tab at index 1.
    OxQuestions::queueText(QStringLiteral("Run"));
    execute(QStringLiteral("OxStrinderAddLayerAction"));
    ASSERT_EQ(group->count(), 2);
    EXPECT_EQ(group->tabText(1), QStringLiteral("Run"));
    OxQuestions::queueText(QStringLiteral("Jog"));
    execute(QStringLiteral("OxStrinderRenameLayerAction"));
    EXPECT_EQ(pane->getActiveLayer()->getTitle(), QStringLiteral("Jog"));
    // Deleting leaves the first layer as the only one, which shows that the added layer had become
    // the active one.
    execute(QStringLiteral("OxStrinderDeleteLayerAction"));
    EXPECT_EQ(group->count(), 1);
    EXPECT_EQ(pane->getActiveLayer(), layer);

    // The blend writes keys at the write time, both on the smile and on the control point. The
    // assertion after it makes sure that there is animation to clear.
    layer->setWriteTime(oxScene->getTimeStep() * 2);
    layer->applyBlend();
    ASSERT_GT(fig.smile->getNumKeys(), 0);
    execute(QStringLiteral("OxStrinderClearLayerAnimationAction"));
    EXPECT_EQ(fig.smile->getNumKeys(), 0);
    // The control point's own keys are part of the layer's animation and go with it; the poses
    // stay until the layer itself is cleared.
    EXPECT_TRUE(layer->getControlPoint()->getKeys().isEmpty());
    execute(QStringLiteral("OxStrinderClearLayerAction"));
    EXPECT_EQ(layer->getNumPoses(), 0);
}

// Without a current pose the pose commands must change nothing and ask nothing. With one, updating
// stores the figure's present values in it and deleting removes it from the layer.
TEST_F(StrinderActions, poseCommandsNeedACurrentPose)
{
    layer->setCurrentPose(nullptr);
    for (const char* className : {"OxStrinderDeletePoseAction", "OxStrinderUpdatePoseAction", "OxStrinderDisablePoseAction",
                                  "OxStrinderAssignImageAction", "OxStrinderImageScaleAction"})
        execute(QLatin1String(className));
    EXPECT_EQ(layer->getNumPoses(), 3);
    for (const OxStrinderPose* pose : layer->getPoses())
        EXPECT_FALSE(pose->isDisabled());
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    OxStrinderPose* second = layer->getPose(1);
    layer->setCurrentPose(second);
    fig.smile->setValue(0.75f);
    execute(QStringLiteral("OxStrinderUpdatePoseAction"));
    // The figure is moved away from 0.75 before the pose is applied, so the value read back can
    // only come from the pose.
    fig.smile->setValue(0.0f);
    second->apply();
    EXPECT_FLOAT_EQ(fig.smile->getValue(), 0.75f);
    execute(QStringLiteral("OxStrinderDeletePoseAction"));
    EXPECT_EQ(layer->getNumPoses(), 2);
    // The pointer is only compared here and never followed, since the pose may no longer exist
    // after the deletion.
    EXPECT_FALSE(layer->getPoses().contains(second));
}

// Disabling a pose blends again at once: the smile changes without a call to applyBlend in
// between. Enabling it again gives the same dots and the same position, hence the exact comparison
// instead of one with a tolerance.
TEST_F(StrinderActions, toggleEnabledTwiceGivesBackTheFirstBlend)
{
    layer->applyBlend();
    const float before = fig.smile->getValue();
    layer->setCurrentPose(layer->getPose(2));
    execute(QStringLiteral("OxStrinderDisablePoseAction"));
    EXPECT_TRUE(layer->getPose(2)->isDisabled());
    EXPECT_NE(fig.smile->getValue(), before);
    execute(QStringLiteral("OxStrinderDisablePoseAction"));
    EXPECT_FALSE(layer->getPose(2)->isDisabled());
    EXPECT_EQ(fig.smile->getValue(), before);
}

// Checks both directions: changes made on the pane show in the actions, and toggling an action
// changes the pane.
TEST_F(StrinderActions, switchesFollowThePane)
{
    pane->setExtendFrames(false);
    pane->setFillFrames(true);
    OxAction* extend = action(QStringLiteral("OxStrinderExtendFramesAction"));
    OxAction* fill = action(QStringLiteral("OxStrinderFillFramesAction"));
    OxAction* audio = action(QStringLiteral("OxStrinderPlayAudioAction"));
    // init takes over the state the pane has now, which was set just above.
    extend->init();
    fill->init();
    EXPECT_FALSE(extend->isChecked());
    EXPECT_TRUE(fill->isChecked());

    QScriptEngine engine;
    // The engine doesn't take ownership of the pane, as newQObject leaves it with Qt by default.
    // The call from the script must reach the switch without another init.
    engine.globalObject().setProperty(QStringLiteral("pane"), engine.newQObject(pane));
    engine.evaluate(QStringLiteral("pane.setFillFrames(false)"));
    EXPECT_FALSE(fill->isChecked());

    // The starting state of the audio switch is left open, so each trigger is checked only for
    // agreement between pane and action; two triggers cover both states.
    audio->trigger();
    EXPECT_EQ(pane->playAudio(), audio->isChecked());
    audio->trigger();
    EXPECT_EQ(pane->playAudio(), audio->isChecked());
    extend->toggleAction(true);
    EXPECT_TRUE(pane->extendFrames());
    EXPECT_TRUE(extend->isChecked());
}

// The layer view's context menus hold the actions themselves, by class name;
// a separator shows as an empty name.
TEST_F(StrinderActions, contextMenusHoldTheirActionsInOrder)
{
    // Each call fills a fresh menu and copies the names before the menu is destroyed. The kind
    // tells whether the menu is for empty space or for a pose.
    auto menuOf = [this](int kind) {
        QMenu menu;
        layer->getView()->fillContextMenu(&menu, *window->getActionMgr(), kind);
        QStringList names;
        for (const QAction* entry : menu.actions())
            names << (entry->isSeparator() ? QString() : entry->objectName());
        return names;
    };
    const QStringList empty{QStringLiteral("OxStrinderZoomToFitAction"),   QStringLiteral("OxStrinderCenterViewAction"),
                            QStringLiteral("OxStrinderResetViewAction"),   QString(),
                            QStringLiteral("OxStrinderAddLayerAction"),    QStringLiteral("OxStrinderDeleteLayerAction"),
                            QStringLiteral("OxStrinderRenameLayerAction"), QStringLiteral("OxStrinderClearLayerAction")};
    QStringList pose{QStringLiteral("OxStrinderDeletePoseAction"), QStringLiteral("OxStrinderUpdatePoseAction"),
                     QStringLiteral("OxStrinderDisablePoseAction"), QString(), QStringLiteral("OxStrinderAssignImageAction")};
    layer->setCurrentPose(layer->getPose(0));
    EXPECT_EQ(menuOf(OxStrinderLayerView::EmptyMenu), empty);
    EXPECT_EQ(menuOf(OxStrinderLayerView::PoseMenu), pose);

    QTemporaryDir folder;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("dot.png"))));
    // Once the current pose has an image, the entry for scaling it is added at the end of the pose
    // menu. The file is a real one, in a folder that lives until the test ends.
    layer->getPose(0)->setImagePath(folder.filePath(QStringLiteral("dot.png")));
    EXPECT_EQ(menuOf(OxStrinderLayerView::PoseMenu), pose << QStringLiteral("OxStrinderImageScaleAction"));

    // In preview mode a pose can only be switched on or off, while the menu for empty space stays
    // complete.
    pane->setMode(OxStrinderPaneLink::PreviewMode);
    EXPECT_EQ(menuOf(OxStrinderLayerView::EmptyMenu), empty);
    EXPECT_EQ(menuOf(OxStrinderLayerView::PoseMenu), QStringList{QStringLiteral("OxStrinderDisablePoseAction")});
}

} // namespace
