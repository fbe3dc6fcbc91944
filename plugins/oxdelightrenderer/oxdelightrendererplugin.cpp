// The renderer plug-in: registers the application's renderer.
#include "oxdelightrenderer.h"
#include "oxpluginentry.h"
#include "oxsingleclassplugin.h"

namespace oxdelightrendererplugin {
// Makes the 3Delight renderer available to the application through one global plug-in object,
// built from a display name, a vendor, an HTML description, a number and an identifier string,
// which the entry macro below then names.
OxSingleClassPlugin<OxDelightRenderer>
    g_plugin(QStringLiteral("3Delight Renderer"), QStringLiteral("Oxa 3D, Inc"),
             QStringLiteral("<a href=\"https://www.oxa3d.com/3delight\">3Delight</a> is a fast RenderMan&reg;-compliant "
                            "renderer "
                            "designed to produce photorealistic images. Some of its features include selective ray tracing, "
                            "global illumination (ambient occlusion and color bleeding), micro-polygon displacement, "
                            "atmospheric "
                            "effects, motion blur, depth of field, programmable shaders, antialiasing and multi-depth shadow "
                            "maps."),
             0x01080820, "958C301B-DCB3-4cf6-8DF3-BA4A25CC2A93");
} // namespace oxdelightrendererplugin

// Stands outside the namespace, so the object has to be named with its full qualification.
OX_DECLARE_PLUGIN_ENTRY(oxdelightrendererplugin::g_plugin)
