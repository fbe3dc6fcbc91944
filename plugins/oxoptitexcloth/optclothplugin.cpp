/*
 * Creates the single plug-in object on first use and registers a factory with it for each cloth
 * class while the library's static objects are initialised. Factories with a legacy class ID add
 * themselves from their constructors, and three further classes are registered by macro under a
 * GUID string. The entry macro at the end is given the same object, so it sees all of these
 * registrations.
 */
#include "oco.h"
#include "ocomodifier.h"
#include "opanel.h"
#include "optactionproperty.h"
#include "optactionpropertywgt.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothpaneaction.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optfreezeaction.h"
#include "optiscene.h"
#include "optnodelistproperty.h"
#include "optnodelistpropertywgt.h"
#include "optstylecategory.h"
#include "optwindnode.h"
#include "ostitch.h"
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin& clothPlugin()
{
    // A function-local static is built when first asked for, so the object exists before the first
    // factory constructor below uses it.
    static OxPlugin plugin(QStringLiteral("Dynamic Cloth Plugin - Basic"), QStringLiteral("Oxa 3D, Inc and OptiTex Ltd"),
                           QStringLiteral("This plugin provides realistic cloth simulation through "
                                          "<a href=\"https://optitex.example.com/\">OptiTex</a> virtual garment "
                                          "draping technology."),
                           0x01000820);
    return plugin;
}

// The factory of a class scene files name by the GUID of its legacy class ID.
template <class T> class OptLegacyClassFactory : public OxTClassFactory<T> {
public:
    // The factory passes its own address to the plug-in object, so an instance needs static
    // lifetime, as the constants below have. QtOwnership keeps a script engine from deleting the
    // objects it wraps.
    explicit OptLegacyClassFactory(unsigned int legacyClassId)
        : OxTClassFactory<T>(OxGUID::fromLegacyClassID(legacyClassId), QScriptEngine::QtOwnership)
    {
        clothPlugin().addClassFactory(this);
    }
};

// The plug-in's classes in the order the core meets them.
const OptLegacyClassFactory<OCO> OCOFactory(0x10000038);
// Objects in one source file are initialised from top to bottom, so the line order is the
// registration order. It does not follow the IDs: 0x10000049 and 0x1000004b come before
// 0x10000039.
const OptLegacyClassFactory<OptClothShape> OptClothShapeFactory(0x10000049);
const OptLegacyClassFactory<OptClothMesh> OptClothMeshFactory(0x1000004b);
const OptLegacyClassFactory<OCOModifier> OCOModifierFactory(0x10000039);
const OptLegacyClassFactory<OptiScene> OptiSceneFactory(0x1000003a);
const OptLegacyClassFactory<OptClothPaneAction> OptClothPaneActionFactory(0x1000003c);
const OptLegacyClassFactory<OptClothPane> OptClothPaneFactory(0x1000003d);
const OptLegacyClassFactory<OptActionProperty> OptActionPropertyFactory(0x1000003e);
const OptLegacyClassFactory<OptNodeListProperty> OptNodeListPropertyFactory(0x1000003f);
const OptLegacyClassFactory<OptActionPropertyWgt> OptActionPropertyWgtFactory(0x10000040);
const OptLegacyClassFactory<OptNodeListPropertyWgt> OptNodeListPropertyWgtFactory(0x10000041);
const OptLegacyClassFactory<OStitch> OStitchFactory(0x10000043);
const OptLegacyClassFactory<OPanel> OPanelFactory(0x10000044);
const OptLegacyClassFactory<OptWindNode> OptWindNodeFactory(0x10000047);
const OptLegacyClassFactory<OptStyleCategory> OptStyleCategoryFactory(0x1000004a);
// These classes have a GUID of their own, not one derived from a legacy class ID.
OX_REGISTER_CLASS(clothPlugin(), OptFreezeAction, "97D05151-15C0-40d1-B051-D35CB256C3FF")
OX_REGISTER_CLASS(clothPlugin(), OptClothSimulationData, "254E1D7F-7013-4c60-B527-B633C8FA8C4F")
OX_REGISTER_CLASS(clothPlugin(), OptClothNodeData, "F08383A0-2BB3-4cc2-B46C-853128876162")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(clothPlugin())
