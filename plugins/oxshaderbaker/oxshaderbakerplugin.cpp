// The shader baker plug-in: registers the texture baker.
#include "ox3delighttexturebaker.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

using Ox3DelightTextureBakerFactory = OxTClassFactory<Ox3DelightTextureBaker>;

namespace oxshaderbakerplugin {
OxPlugin g_plugin(QStringLiteral("Shader Baker"), QString(), QString(), 0);

struct Registration {
    Registration()
    {
        g_plugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        g_plugin.setVersion(0x01000820);
        g_plugin.setDescription(QStringLiteral(
            "Shader Baker utilizes 3Delight's shader baking feature to convert Renderman Shaders to texture maps."));
        g_plugin.addClassFactory(&factory);
    }
    Ox3DelightTextureBakerFactory factory{OxGUID::fromString(QStringLiteral("DF019671-4670-45fc-9225-ED8D81DD3014"))};
} g_registration;
} // namespace oxshaderbakerplugin

OX_DECLARE_PLUGIN_ENTRY(oxshaderbakerplugin::g_plugin)
