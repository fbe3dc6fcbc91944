/*
 * Describes the render album plug-in to the host and registers its pane and actions with it. The
 * registrations and the entry point all go through renderAlbumPlugin(), so they refer to one and
 * the same plug-in object.
 */
#include "luedittextureaction.h"
#include "lurendalbumpane.h"
#include "oxclassregistration.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxrendalbumaction.h"
#include "oxrendalbumprefsiconsizeaction.h"
#include "oxrendalbumprefsrendcntaction.h"
#include "oxrendalbumprefsrendsizeaction.h"

namespace {

OxPlugin& renderAlbumPlugin()
{
    // A function-local static is built on the first call, so whichever registration runs first
    // finds the plug-in complete, whatever the order of static initialisation.
    static OxPlugin plugin(QStringLiteral("Render Album"), QStringLiteral("Oxa 3D, Inc"),
                           QStringLiteral("Capture Renders to an Album for viewing or editing"), 0x01000820);
    return plugin;
}

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(renderAlbumPlugin(), LuRendAlbumPane, "0953D132-B45A-492c-AFA1-2FC384A85CCB")
OX_REGISTER_CLASS(renderAlbumPlugin(), OxRendAlbumAction, "8CF10511-B4E7-4878-B512-18C61AA25987")
OX_REGISTER_CLASS(renderAlbumPlugin(), OxRendAlbumPrefsIconSizeAction, "33A1AFC7-D999-40ee-8116-A2848179C808")
OX_REGISTER_CLASS(renderAlbumPlugin(), OxRendAlbumPrefsRendCntAction, "C0D35416-0817-401a-85B5-A78FAA88D3B2")
OX_REGISTER_CLASS(renderAlbumPlugin(), OxRendAlbumPrefsRendSizeAction, "7B461917-8EB7-4399-91C8-54FF06970E5F")
OX_REGISTER_CLASS(renderAlbumPlugin(), LuEditTextureAction, "CB46F9F1-67C8-4a6a-B2FD-061C83ABCC05")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(renderAlbumPlugin())
