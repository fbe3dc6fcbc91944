/*
 * Finds what a Strinder command works on by going from the application to the pane, its active
 * layer and that layer's current pose dot. A null at one step is passed on as null by the next.
 * Nothing is cached, so a command sees the state at the moment it asks.
 */
#include "oxstrinderactionbase.h"

#include "oxapp.h"
#include "oxpanemgr.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpane.h"

OxStrinderActionBase::OxStrinderActionBase(const QString& text, const QString& description) : OxAction(text, description) {}

QString OxStrinderActionBase::getActionGroup() const
{
    return tr("Strinder");
}

OxStrinderPane* OxStrinderActionBase::getStrinderPane() const
{
    // The application's panes, with or without a window: a headless run has them too.
    const OxPaneMgr* panes = oxApp ? oxApp->getPaneMgr() : nullptr;
    // The pane is looked up by name; one of another type under that name also gives null.
    return panes ? qobject_cast<OxStrinderPane*>(panes->findPane(QStringLiteral("OxStrinderPane"))) : nullptr;
}

OxStrinderLayer* OxStrinderActionBase::getActiveLayer() const
{
    const OxStrinderPane* pane = getStrinderPane();
    return pane ? pane->getActiveLayer() : nullptr;
}

OxStrinderPose* OxStrinderActionBase::getCurrentPose() const
{
    const OxStrinderLayer* layer = getActiveLayer();
    return layer ? layer->getCurrentPose() : nullptr;
}
