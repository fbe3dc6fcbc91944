/*
 * Lets an action run the Align pane's applyAlignment(), and does nothing when no pane is found.
 */
#include "oxalignaction.h"

#include "oxalignpane.h"

OxAlignAction::OxAlignAction() : OxAlignPaneCommand(tr("Align Selected Nodes"), tr("Align Selected Nodes")) {}

void OxAlignAction::executeAction()
{
    if (OxAlignPane* pane = alignPane("OxAlignAction"))
        pane->applyAlignment();
}
