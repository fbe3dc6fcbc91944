/*
 * Registers OxMorphFollowerAction with its plug-in as a side effect of static construction: the
 * factory's constructor fills in the plug-in's details and adds itself to it.
 */
#include "oxguid.h"
#include "oxmorphfolloweraction.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

// Must stay defined above g_actionFactory: objects of one source file are constructed in order of
// definition, and the factory's constructor already writes to this one.
OxPlugin g_morphFollowerPlugin(QStringLiteral("Morph Follower"), QString(), QString(), 0);

// The plug-in's one class, added to it when the library loads.
class OxMorphFollowerActionFactory : public OxTClassFactory<OxMorphFollowerAction> {
public:
    OxMorphFollowerActionFactory()
        : OxTClassFactory<OxMorphFollowerAction>(OxGUID::fromString(QStringLiteral("19D76AF9-492A-497A-9EAF-E61ED6BEBB93")))
    {
        g_morphFollowerPlugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        g_morphFollowerPlugin.setVersion(0x01000320);
        g_morphFollowerPlugin.setDescription(QStringLiteral(
            "The Morph Follower plugin. This plugin provides the capability to insert morphs from a base figure into "
            "conforming clothing. This allows the clothing to fit better the base figure and its morphed  appearance."));
        g_morphFollowerPlugin.addClassFactory(this);
    }
};

const OxMorphFollowerActionFactory g_actionFactory;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_morphFollowerPlugin)
