#include "kinetrapaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

KinetraPaneAction::KinetraPaneAction() : OxPaneAction("Kinetra")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
