#include "oxpaneaction.h"

#include "oxapp.h"
#include "oxpane.h"
#include "oxpanemgr.h"

#include <QDockWidget>
#include <QEvent>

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

OxPane* OxPaneAction::findPane() const
{
    const OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    return panes ? panes->findPane(m_paneClassName) : nullptr;
}

void OxPaneAction::init()
{
    if (OxPane* pane = findPane()) {
        setText(pane->getName());
        if (getDescription().isEmpty())
            setStatusTip(tr("Show or hide the %1 pane").arg(pane->getName()));
        setChecked(pane->isPaneShown());
        // However the pane comes and goes (its dock's close button, a restored layout, full screen), the
        // mark follows; a dock shown or hidden before the window is shown has only its own events.
        connect(pane, &OxPane::visibilityChanged, this, &OxPaneAction::updateChecked);
        if (QDockWidget* dock = pane->getDock())
            dock->installEventFilter(this);
    }
    OxAction::init();
}

bool OxPaneAction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        updateChecked();
    return OxAction::eventFilter(watched, event);
}

void OxPaneAction::updateChecked()
{
    if (const OxPane* pane = findPane())
        setChecked(pane->isPaneShown());
}

void OxPaneAction::toggleAction(bool on)
{
    OxPane* pane = findPane();
    if (!pane)
        return;
    // A pane behind another tab counts as shown: its entry brings it to the front rather than closing it.
    if (on || pane->isBehindAnotherTab())
        pane->showPane();
    else
        pane->hidePane();
    updateChecked();
}
