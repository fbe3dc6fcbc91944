// The shader baker plug-in: registers the texture baker.
#include "ox3delighttexturebaker.h"
#include "oxpluginentry.h"
#include "oxsingleclassplugin.h"

namespace oxshaderbakerplugin {
// Constructed as the library loads. The entry macro below refers to this object by its qualified
// name, so renaming the namespace or the variable means changing both places.
OxSingleClassPlugin<Ox3DelightTextureBaker> g_plugin(
    QStringLiteral("Shader Baker"), QStringLiteral("Oxa 3D, Inc"),
    QStringLiteral("Shader Baker utilizes 3Delight's shader baking feature to convert Renderman Shaders to texture maps."),
    0x01000820, "DF019671-4670-45fc-9225-ED8D81DD3014");
} // namespace oxshaderbakerplugin

OX_DECLARE_PLUGIN_ENTRY(oxshaderbakerplugin::g_plugin)
