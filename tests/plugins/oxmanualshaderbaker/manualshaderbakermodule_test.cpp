// The staged manual-baking module as the application loads it: its entry
// points and plug-in definition, and its tab in the material pane of a main
// window on the offscreen platform, opened from the pane's action.
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmaterialpane.h"
#include "oxmaterialtabplugin.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class StagedBakerTab : public oxtest::MainWindowTest {
protected:
    // The module is loaded before the window makes its panes.
    void SetUp() override
    {
        plugin = oxtest::stagedPlugin(QStringLiteral("oxmanualshaderbaker.so"));
        // A fatal failure here leaves SetUp before the window is built, and the test body is then
        // skipped, so the tests can use plugin without checking it for null.
        ASSERT_NE(plugin, nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }
    // Held for the tests to query; the fixture never deletes it.
    OxPlugin* plugin = nullptr;
};

} // namespace

TEST_F(StagedBakerTab, definesOneFactoryAndAnswersItsEntryPoints)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxmanualshaderbaker.so"),
         QStringLiteral("Auto Shader Baker Actions"),
         0x01000520UL,
         QStringLiteral("Adds a panel to the Shader Pane that allows manual shader baking."),
         {{"OxShaderBakerTap", OxGUID::fromString(QStringLiteral("126A458D-A7B7-4276-82A1-084DA0D2B999"))}}});
    auto* tabPlugin = qobject_cast<OxMaterialTabPlugin*>(plugin);
    ASSERT_NE(tabPlugin, nullptr);
    EXPECT_EQ(tabPlugin->getTabTitle(), QStringLiteral("Shader Baker"));
    // Qt finds a type by name only after it has been registered, so this shows that loading the
    // module registered the pointer type.
    EXPECT_NE(QMetaType::type("OxShaderBakerTap*"), QMetaType::UnknownType);
    QWidget parent;
    // The tab becomes a child of the local parent widget, which deletes it at the end of the test;
    // it must not be deleted here as well.
    QWidget* tab = tabPlugin->createTabWidget(&parent);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->parent(), &parent);
    EXPECT_EQ(tab->objectName(), QStringLiteral("ShaderBaker"));
    EXPECT_EQ(qobject_cast<QScrollArea*>(tab)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(StagedBakerTab, theMaterialPaneOpensFromItsActionWithTheShaderBakerTab)
{
    OxAction* action = oxApp->getActionMgr()->findAction(QStringLiteral("OxMaterialPaneAction"));
    ASSERT_NE(action, nullptr);
    auto* pane = qobject_cast<OxMaterialPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxMaterialPane")));
    ASSERT_NE(pane, nullptr);
    // The pane may already be open. Hiding it first, and asserting that it is hidden, means that
    // only the action can account for it being shown later.
    pane->hidePane();
    settle();
    ASSERT_FALSE(pane->isPaneShown());
    action->trigger();
    settle();
    EXPECT_TRUE(pane->isPaneShown());
    QTabWidget* tabs = pane->getTabWidget();
    // Exactly one tab is expected, so another plug-in that adds a tab to this pane in the same
    // process would break the test. It is an assertion because the next lines read tab 0.
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Shader Baker"));
    EXPECT_STREQ(tabs->widget(0)->metaObject()->className(), "OxShaderBakerTap");
    // Brings the dock in front of others it may be tabbed with, so that the saved picture shows
    // the pane.
    pane->getDock()->raise();
    settle();
    oxtest::saveArtefact(window->grab().toImage(), QStringLiteral("StagedBakerTab.materialPane.png"));
}
