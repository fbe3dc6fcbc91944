// The Tessaro bridge plug-in: the action that links Nuvora with the modeller.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtessarobridge.h"

namespace oxtessarobridgeplugin {
OxPlugin g_plugin(QStringLiteral("Tessaro Bridge"), QStringLiteral("Oxa 3D, Inc"),
                  QStringLiteral("This plug-in provides a link between Nuvora and Tessaro to enable the user to easily "
                                 "transfer data between the two applications."),
                  0x01000720);
OX_REGISTER_CLASS(g_plugin, OxTessaroBridge, "F2D1C0C2-D53D-4BFF-AA17-AFB2217EC945")
} // namespace oxtessarobridgeplugin

OX_DECLARE_PLUGIN_ENTRY(oxtessarobridgeplugin::g_plugin)
