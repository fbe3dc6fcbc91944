#pragma once

#include "oxactionmenu.h"

class OxToolPane;

// The "Tool" pane's options menu: the active tool's entries, then "Close".
class OxToolActionMenu : public OxActionMenu {
    Q_OBJECT
public:
    explicit OxToolActionMenu(OxToolPane* pane);
    OxToolActionMenu(OxToolPane* pane, const OxActionMenu& toolMenu);

    void buildMenu(QMenu* menu) override;

private:
    OxToolPane* pane;
};
