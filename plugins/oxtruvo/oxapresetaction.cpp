/*
 * Gives the pane's reset() a menu entry; with no pane found, only the warning from alignPane()
 * results.
 */
#include "oxapresetaction.h"

#include "oxalignpane.h"

OxAPResetAction::OxAPResetAction()
    : OxAlignPaneCommand(QStringLiteral("Reset Options"), QStringLiteral("Reset Options in the Align Tab"))
{
}

void OxAPResetAction::executeAction()
{
    if (OxAlignPane* pane = alignPane("OxAPResetAction"))
        pane->reset();
}
