// The scripted renderer plug-in: registers the renderer whose passes are scripts.
#include "oxpluginentry.h"
#include "oxscriptedrenderer.h"
#include "oxsingleclassplugin.h"

// The maker named as the author; a build may set its own.
#ifndef OX_SCRIPTEDRENDERER_AUTHOR
#define OX_SCRIPTEDRENDERER_AUTHOR "Oxa 3D, Inc"
#endif

namespace oxscriptedrendererplugin {
OxSingleClassPlugin<OxScriptedRenderer> g_plugin(QStringLiteral("Scripted 3Delight Renderer"),
                                                 QStringLiteral(OX_SCRIPTEDRENDERER_AUTHOR),
                                                 QStringLiteral("Exposes the 3Delight render engine to scripting."), 0x01000000,
                                                 "768BBA5D-F4CB-486e-9469-F00CB3E8837C");
} // namespace oxscriptedrendererplugin

OX_DECLARE_PLUGIN_ENTRY(oxscriptedrendererplugin::g_plugin)
