/*
 * Binds its texts to LuRendAlbumPane::editIconSize, which the base class calls on the album pane
 * when the action runs.
 */
#include "oxrendalbumprefsiconsizeaction.h"

#include "lurendalbumpane.h"

OxRendAlbumPrefsIconSizeAction::OxRendAlbumPrefsIconSizeAction()
    : OxRendAlbumPrefsAction(QStringLiteral("Icon Size..."), QStringLiteral("Modify the thumbnail icon size"),
                             &LuRendAlbumPane::editIconSize)
{
}

OxRendAlbumPrefsIconSizeAction::~OxRendAlbumPrefsIconSizeAction() = default;
