/*
 * Collects the cloth items the pane's affect mode picks and freezes them by one of two routes,
 * chosen by the pane's drape mode. The pane is looked up on first use and kept in a QPointer, so a
 * destroyed pane reads as null and is looked up again on the next run.
 */
#include "optfreezeaction.h"

#include "optclothfreeze.h"
#include "optclothlookups.h"
#include "optclothpane.h"
#include "optdrapedriver.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"

OptFreezeAction::OptFreezeAction()
    : OptClothAction(tr("Freeze Simulation"), tr("Freezes the current cloth simulation into a prop with morphs"))
{
}

void OptFreezeAction::executeAction()
{
    if (!m_pane)
        m_pane = findClothPane();
    // The drape pumps events: a freeze then would replace garments mid-run.
    if (!m_pane || m_pane->getDrapeDriver()->isRunning())
        return;
    QList<OxNode*> nodes;
    m_pane->getAffectedNodes(nodes, m_pane->getAffectMode());
    if (nodes.isEmpty()) {
        OxMessageBox::warning(oxApp ? oxApp->getInterface() : nullptr, tr("Selection Error"),
                              tr("No cloth items were active for conversion. Please check your selection\nand the "
                                 "\"Cloth actions affect\" setting and try again."));
        return;
    }
    OptClothFreezeList items = makeFreezeList(nodes);
    // A drape mode other than these two ends the action here, with nothing frozen and no message.
    if (m_pane->getDrapeMode() == OptClothPane::SingleFrameDrape)
        freezeFrame(items);
    else if (m_pane->getDrapeMode() == OptClothPane::AnimatedDrape)
        freezeAnimation(items);
}
