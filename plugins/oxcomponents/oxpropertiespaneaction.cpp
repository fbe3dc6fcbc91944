#include "oxpropertiespaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxPropertiesPaneAction::OxPropertiesPaneAction() : OxPaneAction("OxPropertiesPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
