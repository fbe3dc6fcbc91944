#include "oxplugin.h"
#include "oxpluginentry.h"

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

} // namespace

OX_DECLARE_PLUGIN_ENTRY(renderAlbumPlugin())
