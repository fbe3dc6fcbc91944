#include "oxpaneaction.h"

#include "oxapp.h"
#include "oxpane.h"
#include "oxpanemgr.h"

OxPaneAction::OxPaneAction(const char* paneClassName, QObject* parent)
    : OxAction(QString::fromLatin1(paneClassName), QString(), parent), m_paneClassName(QString::fromLatin1(paneClassName))
{
    setCheckable(true);
}

QString OxPaneAction::getActionGroup() const
{
    return tr("Panes");
}

QString OxPaneAction::getDefaultMenuPath() const
{
    return tr("Window");
}

void OxPaneAction::init()
{
    OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    if (OxPane* pane = panes ? panes->findPane(m_paneClassName) : nullptr) {
        setText(pane->getName());
        if (getDescription().isEmpty())
            setStatusTip(tr("Show or hide the %1 pane").arg(pane->getName()));
        setChecked(pane->isVisibleTo(pane->window()) && pane->window()->isVisible());
        connect(pane, &OxPane::visibilityChanged, this, &QAction::setChecked);
    }
    OxAction::init();
}

void OxPaneAction::toggleAction(bool on)
{
    OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    if (!panes)
        return;
    if (on)
        panes->showPane(m_paneClassName);
    else
        panes->hidePane(m_paneClassName);
}
