// The manual-baking plug-in: the material pane's "Shader Baker" tab.
#include "oxmanualshaderbaker.h"
#include "oxpluginentry.h"
#include "oxshaderbakertap.h"
#include "oxtclassfactory.h"

using OxShaderBakerTapFactory = OxTClassFactory<OxShaderBakerTap>;

namespace oxmanualshaderbakerplugin {
// Must stay above g_registration: objects of one source file are constructed in order of
// definition, and the registration uses the plug-in.
OxManualShaderBaker g_plugin;

struct Registration {
    Registration() { g_plugin.addClassFactory(&factory); }
    // Member initialisers run before the constructor's body, so the factory is complete when it is
    // added.
    OxShaderBakerTapFactory factory{OxGUID::fromString(QStringLiteral("126A458D-A7B7-4276-82A1-084DA0D2B999"))};
} g_registration;
} // namespace oxmanualshaderbakerplugin

OX_DECLARE_PLUGIN_ENTRY(oxmanualshaderbakerplugin::g_plugin)
