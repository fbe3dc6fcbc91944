/*
 * Gives the Align pane's actions a common group and one way to reach the pane. The pane is looked
 * up on first use, and its absence is reported by a warning and a null return, which callers must
 * test.
 */
#include "oxalignpanecommand.h"

#include "oxalignpane.h"
#include "oxapp.h"
#include "oxpanemgr.h"

OxAlignPaneCommand::OxAlignPaneCommand(const QString& text, const QString& description) : OxAction(text, description) {}

QString OxAlignPaneCommand::getActionGroup() const
{
    return tr("Align");
}

// The guarded pointer turns null when the pane is destroyed, which starts a new search. A failed
// search is not remembered either, so the next call tries again.
OxAlignPane* OxAlignPaneCommand::alignPane(const char* caller)
{
    if (!m_pane) {
        const OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
        m_pane = panes ? qobject_cast<OxAlignPane*>(panes->findPane(QStringLiteral("OxAlignPane"))) : nullptr;
    }
    if (!m_pane)
        qWarning("No OxAlignPane instance found in %s::executeAction()", caller);
    return m_pane;
}
