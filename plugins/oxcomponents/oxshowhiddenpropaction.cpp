/*
 * Keeps the action's checked state equal to the pane's hidden-property flag: togglePane asks the
 * pane to flip it, and the pane's signal brings the new state back.
 */
#include "oxshowhiddenpropaction.h"

#include "oxpropertiespane.h"

OxShowHiddenPropAction::OxShowHiddenPropAction()
    : OxPaneToggleAction(tr("Show Hidden Properties"), tr("Toggle the display of hidden properties in the Parameters tab"))
{
}

void OxShowHiddenPropAction::connectPane(OxPropertiesPane* pane)
{
    // UniqueConnection keeps a repeated call for the same pane from adding a second connection.
    connect(pane, &OxPropertiesPane::showingHiddenChanged, this, &QAction::setChecked, Qt::UniqueConnection);
}

bool OxShowHiddenPropAction::paneState(const OxPropertiesPane* pane) const
{
    return pane->showingHidden();
}

void OxShowHiddenPropAction::togglePane(OxPropertiesPane* pane)
{
    pane->toggleShowHidden();
}
