/*
 * Follows the viewport manager's active tool: a switch marks the pane stale and refreshes it at
 * once, while rebuildMenu renews only the options menu. Both get the tool from activeTool and
 * finish through setMenuFrom. The stale flag is cleared only after a tool has been shown, so calls
 * to refresh between switches return early.
 */
#include "oxtoolpane.h"

#include "oxapp.h"
#include "oxtoolactionmenu.h"
#include "oxverify.h"
#include "oxviewportmgr.h"
#include "oxviewtool.h"

#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

OxToolPane::OxToolPane() : OxPane(QStringLiteral("Tool"))
{
    if (OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr)
        connect(viewports, &OxViewportMgr::activeToolSwitched, this, &OxToolPane::toolSwitched);
    else
        oxReportProgrammingError(__FILE__, __LINE__,
                                 QStringLiteral("No viewport manager: the Tool pane cannot follow the active tool."));

    toolLabel = new QLabel(this);
    QFont bold = toolLabel->font();
    bold.setBold(true);
    toolLabel->setFont(bold);
    noOptionsLabel = new QLabel(tr("This tool has no options."), this);
    noOptionsLabel->setEnabled(false);
    noOptionsLabel->hide();
    widgetStack = new QStackedWidget(this);
    widgetStack->setObjectName(QStringLiteral("Tool Pane Widget Stack"));

    const int margin = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    // Without a constraint the layout does not impose its own minimum size on the pane; the limits
    // set below apply instead.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(toolLabel, 0);
    layout->addWidget(noOptionsLabel, 0);
    layout->addWidget(widgetStack, 2);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setMinimumHeight(150);
    setMinimumWidth(200);
}

// Callers pass their own __LINE__, so a report points to the place that needed the tool and not to
// this helper.
OxViewTool* OxToolPane::activeTool(int line) const
{
    const OxViewportMgr* viewports = oxApp ? oxApp->getViewportMgr() : nullptr;
    if (!viewports) {
        oxReportProgrammingError(__FILE__, line, QStringLiteral("No viewport manager, the Tool pane cannot show a tool."));
        return nullptr;
    }
    OxViewTool* tool = viewports->getActiveTool();
    if (!tool)
        oxReportProgrammingError(__FILE__, line, QStringLiteral("No active tool, the Tool pane cannot show a tool."));
    return tool;
}

void OxToolPane::setMenuFrom(OxViewTool* tool)
{
    const OxActionMenu* toolMenu = tool->getOptionsMenu();
    // A tool without a menu still gets one built for it, so Close stays available.
    setOptionsMenu(toolMenu ? new OxToolActionMenu(this, *toolMenu) : new OxToolActionMenu(this));
}

void OxToolPane::refresh()
{
    if (!needsRefresh)
        return;
    // Without a tool the refresh stays due, so the next switch or refresh shows one.
    OxViewTool* tool = activeTool(__LINE__);
    if (!tool)
        return;
    QWidget* options = tool->getOptionsWidget(this);

    // The previous tool is disconnected first, so a tool no longer shown cannot trigger a menu
    // rebuild. When the same tool is shown again, this also prevents a second connection. The
    // guarded pointer is null if that tool has been deleted.
    if (currentTool)
        disconnect(currentTool, &OxViewTool::rebuildMenu, this, &OxToolPane::rebuildMenu);
    connect(tool, &OxViewTool::rebuildMenu, this, &OxToolPane::rebuildMenu);
    currentTool = tool;

    toolLabel->setText(tool->objectName());
    if (options) {
        // A tool chosen again may bring a widget that is already a page; indexOf gives -1 only for
        // one not yet in the stack.
        if (widgetStack->indexOf(options) < 0)
            widgetStack->addWidget(options);
        widgetStack->setCurrentWidget(options);
        widgetStack->show();
        // The options of a chosen tool come to the front when the pane is open behind another tab.
        if (isBehindAnotherTab())
            showPane();
    } else {
        widgetStack->hide();
    }
    noOptionsLabel->setVisible(!options);
    setMenuFrom(tool);
    needsRefresh = false;
}

void OxToolPane::toolSwitched()
{
    // The flag has to be set before the call, because refresh returns at once without it.
    needsRefresh = true;
    refresh();
}

void OxToolPane::rebuildMenu()
{
    OxViewTool* tool = activeTool(__LINE__);
    if (!tool)
        return;
    // Tools may build their widget lazily; the menu can depend on it.
    tool->getOptionsWidget(this);
    setMenuFrom(tool);
}
