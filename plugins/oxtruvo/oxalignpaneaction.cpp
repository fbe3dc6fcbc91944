/*
 * Binds the show and hide action to the class name OxAlignPane and sets its online help when a
 * help manager exists.
 */
#include "oxalignpaneaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxAlignPaneAction::OxAlignPaneAction() : OxPaneAction("OxAlignPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}
