/*
 * Checks the full screen action's texts and menu place, then its effect without and with a main
 * window.
 */
#include "oxfullscreenaction.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FullScreenActionTest, NamesAndPlace)
{
    OxFullScreenAction action;
    EXPECT_EQ(action.text(), QStringLiteral("Go Full Screen"));
    EXPECT_EQ(action.getDescription(), QStringLiteral("Make the main viewport Full Screen"));
    EXPECT_EQ(action.getActionGroup(), QStringLiteral("View"));
    EXPECT_EQ(action.getDefaultMenuPath(), QStringLiteral("&View"));
}

TEST(FullScreenActionTest, DoesNothingWithoutAMainWindow)
{
    // The test is valid only while no main window exists, so it stops at once if one is there.
    ASSERT_EQ(oxApp->getInterface(), nullptr);
    oxtest::WarningCatcher catcher;
    OxFullScreenAction().executeAction();
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

class FullScreenWindowTest : public oxtest::MainWindowTest {
};

// Running the same action twice covers both directions and leaves the window out of full screen
// mode again.
TEST_F(FullScreenWindowTest, TogglesTheMainWindowsFullScreenMode)
{
    OxFullScreenAction action;
    action.executeAction();
    EXPECT_TRUE(window->isFullScreen());
    action.executeAction();
    EXPECT_FALSE(window->isFullScreen());
}

} // namespace
