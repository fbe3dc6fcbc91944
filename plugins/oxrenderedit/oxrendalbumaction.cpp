/*
 * Hands the pane's class name to OxPaneAction and sets up online help, skipped without an
 * application or help manager.
 */
#include "oxrendalbumaction.h"

#include "oxapp.h"
#include "oxhelpmgr.h"

OxRendAlbumAction::OxRendAlbumAction() : OxPaneAction("LuRendAlbumPane")
{
    if (OxHelpMgr* help = oxApp ? oxApp->getHelpMgr() : nullptr)
        help->setOnlineHelp(this);
}

OxRendAlbumAction::~OxRendAlbumAction() = default;
