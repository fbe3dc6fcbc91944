/*
 * Binds its texts to LuRendAlbumPane::editRendSize, which the base class calls on the album pane
 * when the action runs.
 */
#include "oxrendalbumprefsrendsizeaction.h"

#include "lurendalbumpane.h"

OxRendAlbumPrefsRendSizeAction::OxRendAlbumPrefsRendSizeAction()
    : OxRendAlbumPrefsAction(QStringLiteral("Maximum Render Size..."),
                             QStringLiteral("Modify the maximum render size to capture"), &LuRendAlbumPane::editRendSize)
{
}

OxRendAlbumPrefsRendSizeAction::~OxRendAlbumPrefsRendSizeAction() = default;
