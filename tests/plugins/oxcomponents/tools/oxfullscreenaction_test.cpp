/*
 * Checks the action that switches the main window in and out of full screen mode: its texts and
 * menu place, its factory and its effect. The plain tests need no main window, while the fixture
 * at the end supplies one and runs the action twice to see the mode go on and off.
 */
#include "oxfullscreenaction.h"

#include "oxfullscreenactionfactory.h"
#include "oxplugin.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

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
    // States the premise: with an interface present, the silence checked below would prove
    // nothing.
    ASSERT_EQ(oxApp->getInterface(), nullptr);
    oxtest::WarningCatcher catcher;
    OxFullScreenAction().executeAction();
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

TEST(FullScreenActionTest, FactoryMakesTheActionOnlyWithoutArguments)
{
    OxPlugin plugin;
    const OxFullScreenActionFactory factory(&plugin);
    // No registration call is made: constructing the factory with the plugin is enough to add it,
    // and the plugin hands back that same object.
    ASSERT_EQ(plugin.getNumClassFactories(), 1);
    EXPECT_EQ(plugin.getClassFactory(0), &factory);
    EXPECT_EQ(factory.className(), QStringLiteral("OxFullScreenAction"));
    EXPECT_EQ(factory.getGUID(), OxGUID::fromString(QStringLiteral("8A77FD58-BE3E-4434-93EF-BB41DA6DBDB4")));
    const std::unique_ptr<QObject> made(factory.newInstance());
    EXPECT_NE(qobject_cast<OxFullScreenAction*>(made.get()), nullptr);
    const std::unique_ptr<QObject> scripted(factory.createInstance(nullptr));
    EXPECT_NE(qobject_cast<OxFullScreenAction*>(scripted.get()), nullptr);
    EXPECT_EQ(factory.newInstanceFrom(QStringLiteral("anything")), nullptr);
}

class FullScreenWindowTest : public oxtest::MainWindowTest {};

TEST_F(FullScreenWindowTest, TogglesTheMainWindowsFullScreenMode)
{
    OxFullScreenAction action;
    action.executeAction();
    EXPECT_TRUE(window->isFullScreen());
    action.executeAction();
    EXPECT_FALSE(window->isFullScreen());
}

} // namespace
