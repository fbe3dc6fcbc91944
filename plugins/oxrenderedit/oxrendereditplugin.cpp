#include "luedittextureaction.h"
#include "lurendalbumpane.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxrendalbumaction.h"
#include "oxrendalbumprefsiconsizeaction.h"
#include "oxrendalbumprefsrendcntaction.h"
#include "oxrendalbumprefsrendsizeaction.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin& renderAlbumPlugin()
{
    static OxPlugin plugin(QStringLiteral("Render Album"), QString(), QString(), 0);
    return plugin;
}

struct OxRenderAlbumPluginDefinition {
    OxRenderAlbumPluginDefinition()
    {
        OxPlugin& plugin = renderAlbumPlugin();
        plugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        plugin.setVersion(0x01000820);
        plugin.setDescription(QStringLiteral("Capture Renders to an Album for viewing or editing"));
    }
};

const OxRenderAlbumPluginDefinition g_definition;

// The factory of one of the plug-in's classes, named by its GUID; it joins
// the plug-in as the library loads, in the order of the definitions below.
template <class T> class LuRenderAlbumFactory : public OxTClassFactory<T> {
public:
    explicit LuRenderAlbumFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        renderAlbumPlugin().addClassFactory(this);
    }
};

using LuRendAlbumPaneFactory = LuRenderAlbumFactory<LuRendAlbumPane>;
using OxRendAlbumActionFactory = LuRenderAlbumFactory<OxRendAlbumAction>;
using OxRendAlbumPrefsIconSizeActionFactory = LuRenderAlbumFactory<OxRendAlbumPrefsIconSizeAction>;
using OxRendAlbumPrefsRendCntActionFactory = LuRenderAlbumFactory<OxRendAlbumPrefsRendCntAction>;
using OxRendAlbumPrefsRendSizeActionFactory = LuRenderAlbumFactory<OxRendAlbumPrefsRendSizeAction>;
using LuEditTextureActionFactory = LuRenderAlbumFactory<LuEditTextureAction>;

const LuRendAlbumPaneFactory g_paneFactory("0953D132-B45A-492c-AFA1-2FC384A85CCB");
const OxRendAlbumActionFactory g_paneActionFactory("8CF10511-B4E7-4878-B512-18C61AA25987");
const OxRendAlbumPrefsIconSizeActionFactory g_iconSizeActionFactory("33A1AFC7-D999-40ee-8116-A2848179C808");
const OxRendAlbumPrefsRendCntActionFactory g_rendCntActionFactory("C0D35416-0817-401a-85B5-A78FAA88D3B2");
const OxRendAlbumPrefsRendSizeActionFactory g_rendSizeActionFactory("7B461917-8EB7-4399-91C8-54FF06970E5F");
const LuEditTextureActionFactory g_editTextureActionFactory("CB46F9F1-67C8-4a6a-B2FD-061C83ABCC05");

} // namespace

OX_DECLARE_PLUGIN_ENTRY(renderAlbumPlugin())
