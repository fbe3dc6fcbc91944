#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxpreviewnode.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpaneaction.h"
#include "oxshadermixerpaneitemrefresh.h"
#include "oxshadermixerpaneshowmenus.h"
#include "oxstandardbrickwidget.h"
#include "oxtclassfactory.h"

namespace {

class OxShaderMixerGuiPlugin : public OxPlugin {
public:
    OxShaderMixerGuiPlugin() : OxPlugin(QStringLiteral("Shader Mixer"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        setVersion(0x01000000);
        setDescription(QStringLiteral("Provides the interface for the Shader Mixer development environment."));
    }
};

OxShaderMixerGuiPlugin g_shaderMixerGuiPlugin;

// A factory that adds itself to the plug-in when the library loads; the
// factories below are the plug-in's classes in their registration order.
// Their identifiers are stored with panes and actions and never change.
template <class T> class OxShaderMixerGuiFactory : public OxTClassFactory<T> {
public:
    explicit OxShaderMixerGuiFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        g_shaderMixerGuiPlugin.addClassFactory(this);
    }
};

const OxShaderMixerGuiFactory<OxShaderMixerPane> g_paneFactory("2C701AFF-5E3A-4674-A9AC-AD9D9F4DA499");
const OxShaderMixerGuiFactory<OxShaderMixerPaneAction> g_paneActionFactory("20005FA4-A33A-446E-BCDC-F266AC891353");
const OxShaderMixerGuiFactory<OxStandardBrickWidget> g_standardBrickWidgetFactory("2C5A65C3-5E4B-4676-AF7C-DEDD9E44FCC8");
const OxShaderMixerGuiFactory<OxShaderMixerPaneItemRefresh> g_itemRefreshFactory("91EA4029-77CC-4D7F-9215-4D378E3CEFC7");
const OxShaderMixerGuiFactory<OxShaderMixerPaneShowMenus> g_showMenusFactory("3E36075B-82A9-44F7-A085-08137AE33B9B");
const OxShaderMixerGuiFactory<OxPreviewNode> g_previewNodeFactory("6F2B9C41-8D3E-4A57-B1C6-2E9A7D5F3B18");

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_shaderMixerGuiPlugin)
