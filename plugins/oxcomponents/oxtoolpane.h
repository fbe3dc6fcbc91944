#pragma once

#include "oxpane.h"

#include <QPointer>

class OxViewTool;
class OxViewportMgr;
class QLabel;
class QStackedWidget;

// The "Tool" pane: the active viewport tool's name, its options widget (or a
// note that it has none) and, in the pane's options menu, its options menu.
// The widgets belong to the tools; the pane only shows them.
class OxToolPane : public OxPane {
    Q_OBJECT
public:
    OxToolPane();

public Q_SLOTS:
    // Shows the active tool, once per switch of tools.
    void refresh() override;
    void toolSwitched();
    // Takes the active tool's options menu again.
    void rebuildMenu();

private:
    // The active tool, or null after reporting why there is none.
    OxViewTool* activeTool(int line) const;
    void setMenuFrom(OxViewTool* tool);

    QLabel* toolLabel;
    // Says so when the tool has no options widget to show.
    QLabel* noOptionsLabel;
    QStackedWidget* widgetStack;
    // Guarded: the viewport manager may delete its tools before the pane goes.
    QPointer<OxViewTool> currentTool;
    bool needsRefresh = true;
};
