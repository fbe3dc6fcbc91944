/*
 * Binds its texts to LuRendAlbumPane::editRendCnt, which the base class calls on the album pane
 * when the action runs.
 */
#include "oxrendalbumprefsrendcntaction.h"

#include "lurendalbumpane.h"

OxRendAlbumPrefsRendCntAction::OxRendAlbumPrefsRendCntAction()
    : OxRendAlbumPrefsAction(QStringLiteral("Number of Renders..."),
                             QStringLiteral("Modify the maximum number fo renders to track"), &LuRendAlbumPane::editRendCnt)
{
}

OxRendAlbumPrefsRendCntAction::~OxRendAlbumPrefsRendCntAction() = default;
