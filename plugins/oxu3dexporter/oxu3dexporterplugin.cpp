// The plug-in definition of the U3D exporter.
#include "oxplugin.h"
#include "oxpluginentry.h"

namespace {

OxPlugin g_u3dPlugin(QStringLiteral("U3D Exporter"), QStringLiteral("Oxa 3D, Inc"),
                     QStringLiteral("Provides the ability to export to the U3D format"), 0x01000820);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_u3dPlugin)
