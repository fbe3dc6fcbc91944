/*
 * Tests the pane that shows the name, options widget and options menu of the active viewport tool.
 * The fixture registers three small tools with the viewport manager: A has a widget and a menu
 * action, B a widget alone, and C neither. Tests drive the pane mostly by changing the active tool
 * or by emitting a tool's rebuildMenu signal, then read the result back from the pane's child
 * widgets and from its menu built into a QMenu. The last test builds a pane with no main window at
 * all.
 */
#include "oxtoolpane.h"

#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxcomponentstest.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxviewportmgr.h"
#include "oxviewtool.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// A tool with an optional options widget (made once, on first request) and
// an optional options menu of one action.
class TestTool : public OxViewTool {
public:
    TestTool(const QString& name, bool hasWidget, const QString& menuAction)
        : OxViewTool(name), hasWidget(hasWidget), menuAction(menuAction)
    {
        setObjectName(name);
    }

    QWidget* getOptionsWidget(QWidget* parent) override
    {
        // Counts requests even when the widget exists already or the tool has none, which lets
        // RefreshWorksOncePerSwitch tell a real refresh from a skipped one.
        ++widgetRequests;
        if (hasWidget && !widget)
            widget = new QLabel(objectName() + QStringLiteral(" options"), parent);
        return widget;
    }
    void buildOptionsMenu(OxActionMenu* menu) override
    {
        if (!menuAction.isEmpty())
            menu->insertAction(menuAction);
    }

    const bool hasWidget;
    const QString menuAction;
    // The label belongs to the parent it was made with. A QPointer reads null once that parent
    // deletes it, and the next request would then make a new label.
    QPointer<QWidget> widget;
    int widgetRequests = 0;
};

class ToolPaneTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        viewports = window->getViewportMgr();
        ASSERT_FALSE(window->getActionMgr()->getActions().isEmpty());
        // Whichever action comes first will do: its class name goes into tool A's options menu,
        // and its text is what menuTexts() must then show.
        menuAction = window->getActionMgr()->getActions().first();
        oxtest::dropWindowPane(QStringLiteral("OxToolPane"));
        pane = std::make_unique<OxToolPane>();
        a = addTool(QStringLiteral("Tool A"), true, menuAction->getClassName());
        b = addTool(QStringLiteral("Tool B"), true, QString());
        c = addTool(QStringLiteral("Tool C"), false, QString());
    }
    void TearDown() override
    {
        // Destroyed by hand because the member would otherwise live on until after the base
        // fixture's teardown.
        pane.reset();
        MainWindowTest::TearDown();
    }

    TestTool* addTool(const QString& name, bool hasWidget, const QString& action)
    {
        auto* tool = new TestTool(name, hasWidget, action);
        viewports->addTool(tool);
        return tool;
    }
    QStackedWidget* stack() const { return pane->findChild<QStackedWidget*>(QStringLiteral("Tool Pane Widget Stack")); }
    QString label() const { return pane->findChild<QLabel*>()->text(); }
    // The texts of the pane's options menu as built into a QMenu ("-" for a separator).
    QStringList menuTexts() const
    {
        QMenu menu;
        pane->getOptionsMenu()->buildMenu(&menu);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    OxViewportMgr* viewports = nullptr;
    OxAction* menuAction = nullptr;
    std::unique_ptr<OxToolPane> pane;
    TestTool* a = nullptr;
    TestTool* b = nullptr;
    TestTool* c = nullptr;
};

TEST_F(ToolPaneTest, SwitchingToolsShowsEachToolsNameWidgetAndMenu)
{
    EXPECT_EQ(pane->getName(), QStringLiteral("Tool"));
    EXPECT_GE(pane->minimumWidth(), 200);
    EXPECT_GE(pane->minimumHeight(), 150);

    viewports->setActiveTool(a);
    EXPECT_EQ(label(), QStringLiteral("Tool A"));
    // isHidden() tells whether the stack itself was hidden, whereas isVisible() would also depend
    // on the pane being on screen.
    EXPECT_FALSE(stack()->isHidden());
    EXPECT_EQ(stack()->currentWidget(), a->widget.data());
    EXPECT_EQ(menuTexts(), QStringList({menuAction->text(), QStringLiteral("-"), QStringLiteral("Close")}));

    viewports->setActiveTool(b);
    EXPECT_EQ(label(), QStringLiteral("Tool B"));
    EXPECT_EQ(stack()->currentWidget(), b->widget.data());
    // No tool menu: "Close" alone, without a separator before it.
    EXPECT_EQ(menuTexts(), QStringList({QStringLiteral("Close")}));

    viewports->setActiveTool(a);
    // Returning to tool A must reuse its page: A and B have one each, so the count stays at 2
    // instead of growing to 3.
    EXPECT_EQ(stack()->count(), 2);
    EXPECT_EQ(stack()->currentWidget(), a->widget.data());

    // A tool without an options widget hides the stack but still shows its name and menu.
    viewports->setActiveTool(c);
    EXPECT_EQ(label(), QStringLiteral("Tool C"));
    EXPECT_TRUE(stack()->isHidden());
    EXPECT_EQ(menuTexts(), QStringList({QStringLiteral("Close")}));
}

TEST_F(ToolPaneTest, RefreshWorksOncePerSwitch)
{
    viewports->setActiveTool(a);
    // Taken as a baseline, so the test does not depend on how often the first switch asked for the
    // widget.
    const int requests = a->widgetRequests;
    pane->refresh();
    pane->refresh();
    EXPECT_EQ(a->widgetRequests, requests);
    // Tool A is still the active one, yet toolSwitched() makes the pane ask for its widget once
    // more.
    pane->toolSwitched();
    EXPECT_EQ(a->widgetRequests, requests + 1);
}

TEST_F(ToolPaneTest, OnlyTheShownToolRebuildsTheMenu)
{
    viewports->setActiveTool(a);
    viewports->setActiveTool(b);
    QPointer<OxActionMenu> menu = pane->getOptionsMenu();
    ASSERT_TRUE(menu);

    emit a->rebuildMenu();
    EXPECT_EQ(pane->getOptionsMenu(), menu.data());

    emit b->rebuildMenu();
    // The QPointer turns null when the old menu is destroyed. Comparing addresses would prove
    // less, as a new menu may be given the address of the old one.
    EXPECT_TRUE(menu.isNull()) << "the pane took a new menu from the active tool";
    EXPECT_NE(pane->getOptionsMenu(), nullptr);
    EXPECT_EQ(label(), QStringLiteral("Tool B"));
}

TEST_F(ToolPaneTest, CloseHidesThePane)
{
    viewports->setActiveTool(a);
    pane->show();
    QMenu menu;
    pane->getOptionsMenu()->buildMenu(&menu);
    // "Close" is the last entry of the pane's menu, so it is found by position, after tool A's own
    // action and the separator.
    menu.actions().last()->trigger();
    EXPECT_FALSE(pane->isVisible());
}

TEST_F(ToolPaneTest, NoActiveToolIsReportedAndTheLastToolStaysShown)
{
    viewports->setActiveTool(a);
    {
        oxtest::WarningCatcher catcher;
        viewports->setActiveTool(nullptr);
        emit a->rebuildMenu();
        // Two steps ran without an active tool, clearing it and tool A's rebuild signal, and
        // together they must give two warnings. The pattern leaves the source line number open.
        const QStringList warnings =
            catcher.warnings().filter(QRegularExpression(QStringLiteral("^oxtoolpane\\.cpp\\(\\d+\\): No active tool")));
        EXPECT_EQ(warnings.size(), 2) << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(label(), QStringLiteral("Tool A"));
    viewports->setActiveTool(b);
    EXPECT_EQ(label(), QStringLiteral("Tool B"));
}

TEST(ToolPaneWithoutWindowTest, NoViewportManagerIsReported)
{
    ASSERT_EQ(oxApp->getInterface(), nullptr);
    oxtest::WarningCatcher catcher;
    OxToolPane pane;
    pane.refresh();
    pane.rebuildMenu();
    const QStringList warnings =
        catcher.warnings().filter(QRegularExpression(QStringLiteral("^oxtoolpane\\.cpp\\(\\d+\\): No viewport manager")));
    // The catcher is in place before the pane is constructed, so a warning given during
    // construction counts along with those from the two calls.
    EXPECT_EQ(warnings.size(), 3) << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pane.getOptionsMenu(), nullptr);
}

} // namespace
