#include "builtinlibrary.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

namespace {

class TShaderBuilderPlugin : public OxPlugin {
public:
    TShaderBuilderPlugin() : OxPlugin(QStringLiteral("Shader Builder"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        // Also the stamp of the built-in library in the user's folder.
        setVersion(0x01090008);
        setDescription(QStringLiteral("This plugin implements a visual development environment for constructing "
                                      "RenderMan Shading Language (RSL) shaders and the associated support Oxa Scripts."));
    }

    // Stamps and installs the built-in library and loads the script templates
    // once the application's folders are known.
    bool startup() override
    {
        installShaderBuilderLibrary();
        return true;
    }
};

TShaderBuilderPlugin g_shaderBuilderPlugin;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_shaderBuilderPlugin)
