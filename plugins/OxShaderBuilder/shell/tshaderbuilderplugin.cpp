#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxsbresetshaderaction.h"
#include "oxsbrestoreshadernetworksaction.h"
#include "oxshaderbuilder.h"
#include "oxshaderbuilderpane.h"
#include "oxshaderbuilderpaneaction.h"
#include "oxtclassfactory.h"
#include "tplugin.h"
#include "tvandrelnode.h"

namespace {

class TShaderBuilderPlugin : public OxPlugin {
public:
    TShaderBuilderPlugin() : OxPlugin(QStringLiteral("Shader Builder"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        // Also the stamp of the built-in library in the user's folder, which
        // the plug-in object installs when the shader-builder pane is made.
        setVersion(0x01090008);
        setDescription(QStringLiteral("This plugin implements a visual development environment for constructing "
                                      "RenderMan Shading Language (RSL) shaders and the associated support Oxa Scripts."));
    }
};

TShaderBuilderPlugin g_shaderBuilderPlugin;

// A factory that adds itself to the plug-in when the library loads; script
// wrappers of the objects it makes do not own them.
template <class T> class TShaderBuilderFactory : public OxTClassFactory<T> {
public:
    explicit TShaderBuilderFactory(const char* guid)
        : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)), QScriptEngine::QtOwnership)
    {
        g_shaderBuilderPlugin.addClassFactory(this);
    }
};

const TShaderBuilderFactory<TPlugIn> g_plugInFactory("AB6FF35D-2A8E-4161-B2E9-A07AFBF9F63F");
const TShaderBuilderFactory<OxShaderBuilder> g_shaderBuilderFactory("D3A5B509-0C32-4534-A38E-21C0717B60D9");
const TShaderBuilderFactory<OxShaderBuilderPane> g_shaderBuilderPaneFactory("32011FC1-85FB-4f80-9EE3-24AC8816F22E");
const TShaderBuilderFactory<TVandrelNode> g_vandrelNodeFactory("9BDC7676-761F-4b4e-A747-6230B6305071");
const TShaderBuilderFactory<OxShaderBuilderPaneAction> g_paneActionFactory("03FE873B-E99B-4e94-8582-E30F04E69332");
const TShaderBuilderFactory<OxSBResetShaderAction> g_resetShaderActionFactory("168730A1-95C1-47ab-A9CD-8408CA4A6C2C");
const TShaderBuilderFactory<OxSBRestoreShaderNetworksAction>
    g_restoreShaderNetworksActionFactory("2D65B76C-8A19-4008-8515-E67406F527F5");

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_shaderBuilderPlugin)
