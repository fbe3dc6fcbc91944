/*
 * Keeps the counters of the COLLADA test classes and makes those classes known to the application
 * through one static plug-in. The counters are shared by the whole process and nothing here sets
 * them back, so a count is meaningful only against a known starting value. ColladaTestNode also
 * records the attributes it was last given.
 */
#include "colladatestclasses.h"

#include "oxfloatproperty.h"
#include "oxplugin.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"

int ColladaTestNode::constructed = 0;
int ColladaTestNode::destroyed = 0;
OxSettings ColladaTestNode::lastAttributes;
int ColladaCountedElement::constructed = 0;
int ColladaCountedObject::constructed = 0;
int ColladaCountedMaterial::constructed = 0;

ColladaTestNode::ColladaTestNode()
{
    ++constructed;
    auto* glow = new OxFloatProperty(QStringLiteral("glow"));
    glow->setValue(1.0f);
    addProperty(glow);
}

ColladaTestNode::~ColladaTestNode()
{
    ++destroyed;
}

// The attributes are copied before "replace" is looked at, so they are kept on both paths; a null
// pointer leaves empty settings. The replacement is itself a ColladaTestNode, so one node that is
// replaced adds 2 to `constructed`. This node is not deleted here.
OxElement* ColladaTestNode::setAttributes(const OxSettings* settings)
{
    lastAttributes = settings ? *settings : OxSettings();
    if (settings && settings->getBoolValue(QStringLiteral("replace"))) {
        auto* replacement = new ColladaTestNode;
        replacement->setName(QStringLiteral("replacement"));
        return replacement;
    }
    return OxNode::setAttributes(settings);
}

void registerColladaTestClasses()
{
    static OxPlugin plugin(QStringLiteral("COLLADA test classes"));
    // The initializer of a static runs once, so later calls register nothing again. The factories
    // are static too because the plug-in is handed their addresses, which must outlive this call.
    static const bool registered = [] {
        static OxTClassFactory<ColladaTestNode> node(OxGUID::fromString(QStringLiteral("7E0C1F52-0B8A-4D7E-9C0B-3F6A1D2E4B01")));
        static OxTClassFactory<ColladaCountedElement> element(
            OxGUID::fromString(QStringLiteral("7E0C1F52-0B8A-4D7E-9C0B-3F6A1D2E4B02")));
        static OxTClassFactory<ColladaCountedObject> object(
            OxGUID::fromString(QStringLiteral("7E0C1F52-0B8A-4D7E-9C0B-3F6A1D2E4B03")));
        static OxTClassFactory<ColladaCountedMaterial> material(
            OxGUID::fromString(QStringLiteral("7E0C1F52-0B8A-4D7E-9C0B-3F6A1D2E4B04")));
        plugin.addClassFactory(&node);
        plugin.addClassFactory(&element);
        plugin.addClassFactory(&object);
        plugin.addClassFactory(&material);
        oxtest::registerPlugin(&plugin);
        return true;
    }();
    (void)registered;
}
