// The plug-in definition of the U3D exporter.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxu3dexporter.h"

namespace {

OxPlugin g_u3dPlugin(QStringLiteral("U3D Exporter"), QStringLiteral("Oxa 3D, Inc"),
                     QStringLiteral("Provides the ability to export to the U3D format"), 0x01000820);

// The registration refers to g_u3dPlugin, so the plug-in object has to stay defined above it, as
// it does for the entry point.
OX_REGISTER_CLASS(g_u3dPlugin, OxU3DExporter, "3915FA51-E6A4-4da0-9267-D0B6502E5FC3")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_u3dPlugin)
