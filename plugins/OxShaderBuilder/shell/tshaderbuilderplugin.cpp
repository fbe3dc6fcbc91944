#include "builtinlibrary.h"
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxsbresetshaderaction.h"
#include "oxsbrestoreshadernetworksaction.h"
#include "oxshaderbuilder.h"
#include "oxshaderbuilderpane.h"
#include "oxshaderbuilderpaneaction.h"
#include "tplugin.h"
#include "tvandrelnode.h"

namespace {

// The plug-in's version is the stamp of the built-in library it installs in
// the user's folder when the shader-builder pane is made.
OxPlugin g_shaderBuilderPlugin(QStringLiteral("Shader Builder"), QStringLiteral("Oxa 3D, Inc"),
                               QStringLiteral("This plugin implements a visual development environment for constructing "
                                              "RenderMan Shading Language (RSL) shaders and the associated support Oxa Scripts."),
                               builtInLibraryVersion);

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(g_shaderBuilderPlugin, TPlugIn, "AB6FF35D-2A8E-4161-B2E9-A07AFBF9F63F")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, OxShaderBuilder, "D3A5B509-0C32-4534-A38E-21C0717B60D9")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, OxShaderBuilderPane, "32011FC1-85FB-4f80-9EE3-24AC8816F22E")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, TVandrelNode, "9BDC7676-761F-4b4e-A747-6230B6305071")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, OxShaderBuilderPaneAction, "03FE873B-E99B-4e94-8582-E30F04E69332")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, OxSBResetShaderAction, "168730A1-95C1-47ab-A9CD-8408CA4A6C2C")
OX_REGISTER_CLASS(g_shaderBuilderPlugin, OxSBRestoreShaderNetworksAction, "2D65B76C-8A19-4008-8515-E67406F527F5")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_shaderBuilderPlugin)
