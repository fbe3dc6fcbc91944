// The quick-start plug-in: the pane of guided steps and its pane action.
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxquickstartpane.h"
#include "oxquickstartpaneaction.h"

namespace oxquickstartplugin {
// The registrations below refer to this object, so it is defined first: objects in one source file
// are initialised from top to bottom.
OxPlugin g_plugin(QStringLiteral("Quickstart"), QStringLiteral("Oxa 3D, Inc"),
                  QStringLiteral("Adds the Quick Start tutorial interface to Nuvora. This interface provides a list of "
                                 "tutorials designed to help the beginning and advanced user learn more about the "
                                 "features of Nuvora."),
                  0x01000820);
// The pane and its action are registered with the same plug-in object, each under a different
// identifier.
OX_REGISTER_CLASS(g_plugin, OxQuickstartPane, "F6776327-6DF8-4C67-9B80-52B81E980726")
OX_REGISTER_CLASS(g_plugin, OxQuickstartPaneAction, "1AF23E86-D636-47CC-9122-26622D5BA55D")
} // namespace oxquickstartplugin

// Stands outside the namespace, hence the qualified name.
OX_DECLARE_PLUGIN_ENTRY(oxquickstartplugin::g_plugin)
