// The scripted renderer plug-in: registers the renderer whose passes are scripts.
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxscriptedrenderer.h"
#include "oxtclassfactory.h"

// The maker named as the author; a build may set its own.
#ifndef OX_SCRIPTEDRENDERER_AUTHOR
#define OX_SCRIPTEDRENDERER_AUTHOR "Oxa 3D, Inc"
#endif

using OxScriptedRendererFactory = OxTClassFactory<OxScriptedRenderer>;

namespace oxscriptedrendererplugin {
OxPlugin g_plugin(QStringLiteral("Scripted 3Delight Renderer"), QString(), QString(), 0);

struct Registration {
    Registration()
    {
        g_plugin.setAuthor(QStringLiteral(OX_SCRIPTEDRENDERER_AUTHOR));
        g_plugin.setVersion(0x01000000);
        g_plugin.setDescription(QStringLiteral("Exposes the 3Delight render engine to scripting."));
        g_plugin.addClassFactory(&factory);
    }
    OxScriptedRendererFactory factory{OxGUID::fromString(QStringLiteral("768BBA5D-F4CB-486e-9469-F00CB3E8837C")),
                                      QScriptEngine::QtOwnership};
} g_registration;
} // namespace oxscriptedrendererplugin

OX_DECLARE_PLUGIN_ENTRY(oxscriptedrendererplugin::g_plugin)
