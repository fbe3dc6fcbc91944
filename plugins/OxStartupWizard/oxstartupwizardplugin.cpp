// The start-up wizard plug-in: its plug-in object is also its one class.
#include "oxclassregistration.h"
#include "oxpluginentry.h"
#include "oxstartupwizard.h"

namespace oxstartupwizardplugin {
OxStartupWizard g_plugin;
OX_REGISTER_CLASS(g_plugin, OxStartupWizard, "1C17DD96-3B11-4b86-B433-8D35CFB523C4")
} // namespace oxstartupwizardplugin

OX_DECLARE_PLUGIN_ENTRY(oxstartupwizardplugin::g_plugin)
