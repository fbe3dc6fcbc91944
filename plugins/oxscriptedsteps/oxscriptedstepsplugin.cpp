/*
 * Describes the plugin and registers the pane and its action under it. The description is a
 * function-local static built on first use, so the registrations and the entry point share one
 * object, whichever asks first.
 */
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxscriptedstepspane.h"
#include "oxscriptedstepspaneaction.h"

namespace {

OxPlugin& stepsPlugin()
{
    static OxPlugin plugin(QStringLiteral("Steps"), QStringLiteral("Oxa 3D, Inc"),
                           QStringLiteral("A pane that allows a list of buttons to be defined by script."), 0x01000520);
    return plugin;
}

OX_REGISTER_CLASS(stepsPlugin(), OxScriptedStepsPane, "921AE586-9A49-4646-B1ED-2F38DF1A6827")
OX_REGISTER_CLASS(stepsPlugin(), OxScriptedStepsPaneAction, "9A81D3C8-6730-41ad-A99D-080C12F339BC")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(stepsPlugin())
