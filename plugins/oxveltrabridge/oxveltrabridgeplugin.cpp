// The Veltra bridge plug-in: the action that links Nuvora with the Veltra application.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxveltrabridge.h"

namespace oxveltrabridgeplugin {
OxPlugin g_plugin(QStringLiteral("Veltra Bridge"), QStringLiteral("Oxa 3D, Inc"),
                  QStringLiteral("This plug-in provides a link between Nuvora and Veltra to enable the user to easily "
                                 "transfer data between the two applications."),
                  0x01000220);
OX_REGISTER_CLASS(g_plugin, OxVeltraBridge, "5275984A-B230-49C9-A74E-D9F28913178E")
} // namespace oxveltrabridgeplugin

OX_DECLARE_PLUGIN_ENTRY(oxveltrabridgeplugin::g_plugin)
