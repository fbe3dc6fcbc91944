/*
 * Runs the pane, action and viewport managers as plain local objects, with no main window, and
 * checks what they create and what they remember. The test plug-in is registered before each test,
 * so that its pane, action and gizmo tool can be found by class name. The pane and action tests
 * build a second manager after the first is gone, which proves that a value went through the
 * stored settings. The other two tests count nested calls, emitted signals and menu builds.
 */
#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxpanemgr.h"
#include "oxpicktool.h"
#include "oxtestuiclasses.h"
#include "oxviewportmgr.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class HeadlessManagersTest : public ::testing::Test {
protected:
    void SetUp() override { oxtest::registerTestUiPlugin(); }
};

TEST_F(HeadlessManagersTest, PanesAreMadeByClassAndKeepTheirSettings)
{
    {
        // This manager dies at the end of the block, before the second one exists, so the 7 can
        // reach the second pane only through stored settings.
        OxPaneMgr panes;
        EXPECT_FALSE(panes.createPanes().isEmpty());
        EXPECT_TRUE(panes.createPanes().isEmpty()) << "each class once";
        auto* pane = qobject_cast<OxTestPane*>(panes.findPane(QStringLiteral("OxTestPane")));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->getName(), QStringLiteral("Test Pane"));
        EXPECT_EQ(panes.findPane(QStringLiteral("OxNoSuchPane")), nullptr);
        pane->counter = 7;
        panes.saveLayout();
        EXPECT_FALSE(panes.restoreLayout()) << "no window to lay out";
    }
    OxPaneMgr again;
    again.createPanes();
    auto* pane = qobject_cast<OxTestPane*>(again.findPane(QStringLiteral("OxTestPane")));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->counter, 7);
}

TEST_F(HeadlessManagersTest, ActionsAreMadeOnceWithTheirAccelerators)
{
    // A stored accelerator wins over the action's own. One left by an earlier run would hide the
    // Ctrl+Alt+T expected below.
    OxAppSettings(QStringLiteral("Accelerators")).removeValue(QStringLiteral("OxTestAction"));
    {
        OxActionMgr actions;
        actions.createActions();
        OxAction* command = actions.findAction(QStringLiteral("OxTestAction"));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_T));
        EXPECT_NE(actions.findAction(QStringLiteral("OxWhatsThisAction")), nullptr);
        EXPECT_TRUE(actions.createActions().isEmpty());
        actions.setAccel(QStringLiteral("OxTestAction"), QKeySequence(Qt::Key_F9));
        EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_F9));
        EXPECT_FALSE(command->statusTip().isEmpty()) << "online help set at init";
    }
    OxActionMgr again;
    again.createActions();
    EXPECT_EQ(again.findAction(QStringLiteral("OxTestAction"))->shortcut(), QKeySequence(Qt::Key_F9));
    // F9 was stored under this key. Taking it out again keeps it from reaching later users of the
    // same settings.
    OxAppSettings(QStringLiteral("Accelerators")).removeValue(QStringLiteral("OxTestAction"));
}

TEST_F(HeadlessManagersTest, ToolsSwitchAndBracketsCount)
{
    OxViewportMgr viewports;
    viewports.createTools();
    EXPECT_EQ(viewports.getNumViewports(), 0);
    EXPECT_EQ(viewports.getActiveViewport(), nullptr);
    // A tool is active right after createTools(), even with no viewport.
    ASSERT_NE(viewports.getActiveTool(), nullptr);
    EXPECT_STREQ(viewports.getActiveTool()->metaObject()->className(), "OxPickTool");

    // Connected after createTools(), so making the first tool active is not counted. The known
    // name adds one signal and the unknown one adds none.
    QSignalSpy switched(&viewports, &OxViewportMgr::activeToolSwitched);
    EXPECT_TRUE(viewports.setActiveTool(QStringLiteral("OxTestGizmoTool")));
    EXPECT_FALSE(viewports.setActiveTool(QStringLiteral("OxNoSuchTool")));
    EXPECT_EQ(switched.count(), 1);

    QSignalSpy started(&viewports, &OxViewportMgr::manipulationStarted);
    QSignalSpy ended(&viewports, &OxViewportMgr::manipulationEnded);
    // Brackets nest: the depth goes 1, 2, 1, 0. Only the first start and the end that reaches 0
    // emit, and the surplus third end neither emits nor takes the depth below 0.
    viewports.startManipulation();
    viewports.startManipulation();
    viewports.endManipulation();
    EXPECT_TRUE(viewports.isManipulating());
    viewports.endManipulation();
    viewports.endManipulation();
    EXPECT_FALSE(viewports.isManipulating());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);

    viewports.lockRedraws();
    viewports.lockRedraws();
    viewports.unlockRedraws();
    EXPECT_TRUE(viewports.redrawsLocked());
    viewports.unlockRedraws();
    EXPECT_FALSE(viewports.redrawsLocked());
}

TEST_F(HeadlessManagersTest, ToolOptionsMenuFollowsItsVersion)
{
    class MenuTool : public OxViewTool {
    public:
        // Adds as many entries as the version number, so the menu's count tells which version it
        // was built from.
        void buildOptionsMenu(OxActionMenu* menu) override
        {
            ++builds;
            for (int i = 0; i < version; ++i)
                menu->insertAction(QStringLiteral("OxWhatsThisAction"));
        }
        int getOptionsMenuVersion() override { return version; }
        int version = 0;
        int builds = 0;
    };
    MenuTool tool;
    EXPECT_EQ(tool.getOptionsMenu(), nullptr) << "empty menu";
    tool.version = 2;
    ASSERT_NE(tool.getOptionsMenu(), nullptr);
    EXPECT_EQ(tool.getOptionsMenu()->count(), 2);
    // Build one was for version 0 and gave no menu, build two followed the change to version 2,
    // and the next call reused that menu.
    EXPECT_EQ(tool.builds, 2);
    // The version is still 2 here, so the signal alone must cause the third build.
    emit tool.rebuildMenu();
    tool.getOptionsMenu();
    EXPECT_EQ(tool.builds, 3);
}

} // namespace
