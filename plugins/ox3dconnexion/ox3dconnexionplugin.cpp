// The six-axis controller plug-in: the device its driver binds.
#include "ox3dconnexion.h"
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

namespace ox3dconnexionplugin {
OxPlugin g_plugin(QStringLiteral("3D Connexion"), QStringLiteral("Oxa 3D, Inc"),
                  QStringLiteral("This plug-in provides support for 3D Connexion Devices in Nuvora."), 0x01000820);
OX_REGISTER_CLASS(g_plugin, Ox3DConnexion, "5F355398-5EEF-4b89-B471-342580BD6C94")
} // namespace ox3dconnexionplugin

OX_DECLARE_PLUGIN_ENTRY(ox3dconnexionplugin::g_plugin)
