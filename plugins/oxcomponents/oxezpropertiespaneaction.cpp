#include "oxezpropertiespaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxEzPropertiesPaneAction::OxEzPropertiesPaneAction() : OxPaneAction("OxEzPropertiesPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
