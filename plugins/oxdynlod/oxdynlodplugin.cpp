/*
 * Makes the level of detail action available to the application as a plug-in: constructing the
 * static factory fills in the plug-in's details and adds the factory to it, and the entry macro
 * names that plug-in.
 */
#include "oxdynlodaction.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin g_dynLodPlugin(QStringLiteral("Dynamic LOD"), QString(), QString(), 0);

// The plug-in's one class, added to it when the library loads.
class OxDynLodActionFactory : public OxTClassFactory<OxDynLodAction> {
public:
    OxDynLodActionFactory()
        : OxTClassFactory<OxDynLodAction>(OxGUID::fromString(QStringLiteral("6DB1D4AA-8E46-47b6-98DF-E95F6BCF62FF")))
    {
        g_dynLodPlugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        g_dynLodPlugin.setVersion(0x01000820);
        g_dynLodPlugin.setDescription(
            QStringLiteral("Provides Mesh LOD (Level of Detail) options with user defined Dynamic Settings."));
        g_dynLodPlugin.addClassFactory(this);
    }
};

// Has to stay below g_dynLodPlugin: statics of one file are constructed in the order of their
// definition, and this constructor writes to the plug-in.
const OxDynLodActionFactory g_actionFactory;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_dynLodPlugin)
