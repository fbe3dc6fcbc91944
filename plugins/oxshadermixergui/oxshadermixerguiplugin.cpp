#include "oxplugin.h"
#include "oxpluginentry.h"

namespace {

class OxShaderMixerGuiPlugin : public OxPlugin {
public:
    OxShaderMixerGuiPlugin() : OxPlugin(QStringLiteral("Shader Mixer Interface"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        setVersion(0x02000820);
        setDescription(QStringLiteral("This plugin provides the shader mixer's brick editing widgets."));
    }
};

OxShaderMixerGuiPlugin g_shaderMixerGuiPlugin;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_shaderMixerGuiPlugin)
