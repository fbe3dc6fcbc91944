#include "oxstrinderactionbase.h"

#include "oxapp.h"
#include "oxmainwindow.h"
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
    const OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    return window ? qobject_cast<OxStrinderPane*>(window->getPaneMgr()->findPane(QStringLiteral("OxStrinderPane"))) : nullptr;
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
