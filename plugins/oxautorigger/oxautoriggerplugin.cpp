/*
 * Defines the plugin once and hands it to the entry macro at the end. The first call of
 * autoRiggerPlugin builds the static plugin, sets its texts and version and registers one factory
 * for each of three classes; later calls return the same object.
 */
#include "oxautoriggerclassfactory.h"
#include "oxautoriggermoddata.h"
#include "oxautoriggermodifier.h"
#include "oxdecoyfittoproperty.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

namespace {

using OxAutoRiggerModifierFactory = OxAutoRiggerClassFactory<OxAutoRiggerModifier>;
using OxAutoRiggerModDataFactory = OxAutoRiggerClassFactory<OxAutoRiggerModData>;
using OxDecoyFitToPropertyFactory = OxAutoRiggerClassFactory<OxDecoyFitToProperty>;

OxPlugin& autoRiggerPlugin()
{
    static OxPlugin plugin(QStringLiteral("AutoRigger"), QString(), QString(), 0);
    // This flag exists for its initialiser, which runs on the first call only, so no factory is
    // added twice.
    static const bool defined = [] {
        plugin.setDescription(
            QStringLiteral("This plugin provides a rigging system based on bone influence and vertex weights."));
        plugin.setVersion(0x01010520);
        // The plugin is given the factories' addresses, so they are static and outlive the lambda.
        static OxAutoRiggerModifierFactory modifierFactory(0x10000055);
        static OxAutoRiggerModDataFactory modDataFactory(0x10000056);
        static OxDecoyFitToPropertyFactory fitToFactory(0x1000005A);
        plugin.addClassFactory(&modifierFactory);
        plugin.addClassFactory(&modDataFactory);
        plugin.addClassFactory(&fitToFactory);
        return true;
    }();
    Q_UNUSED(defined);
    return plugin;
}

} // namespace

OX_DECLARE_PLUGIN_ENTRY(autoRiggerPlugin())
