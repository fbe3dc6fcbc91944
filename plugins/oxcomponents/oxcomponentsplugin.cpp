#include "oxezmixer.h"
#include "oxezmixercontrol.h"
#include "oxezmixerdriver.h"
#include "oxezmixers.h"
#include "oxezpropertiespane.h"
#include "oxezpropertiespaneaction.h"
#include "oxfavoritesaddaction.h"
#include "oxfavoritesremoveaction.h"
#include "oxfullscreenactionfactory.h"
#include "oxglobalfavoritesaddaction.h"
#include "oxglobalfavoritesremoveaction.h"
#include "oxmouseoverslideraction.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxpropertiespane.h"
#include "oxpropertiespaneaction.h"
#include "oxshowhiddenpropaction.h"
#include "oxtclassfactory.h"
#include "oxtoolpane.h"
#include "oxtoolpaneaction.h"
#include "oxuvview.h"
#include "oxuvviewaction.h"

namespace {

class OxComponentsPlugin : public OxPlugin {
public:
    OxComponentsPlugin() : OxPlugin(QStringLiteral("Interface Components"), QString(), QString(), 0)
    {
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        setVersion(0x02000820);
        setDescription(QStringLiteral("This plugin provides the Tool tab, along with other interface components, "
                                      "for providing options to viewport tools."));
    }
};

OxComponentsPlugin g_componentsPlugin;

// A factory that adds itself to the plug-in when the library loads; the
// factories below are the plug-in's classes in their registration order.
template <class T> class OxComponentFactory : public OxTClassFactory<T> {
public:
    explicit OxComponentFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        g_componentsPlugin.addClassFactory(this);
    }
};

const OxComponentFactory<OxToolPane> g_toolPaneFactory("56C51F21-B8D3-4895-9E00-6C8975018A22");
const OxComponentFactory<OxToolPaneAction> g_toolPaneActionFactory("255648F4-B646-4dec-B18C-A5FDB71B8C61");
const OxComponentFactory<OxPropertiesPane> g_propertiesPaneFactory("48B0C8BC-C2BB-4dcd-9D1F-C9B00FCB3198");
const OxComponentFactory<OxPropertiesPaneAction> g_propertiesPaneActionFactory("BBC2D2EB-CA2F-45d2-B7F2-CA06A7ECE1BD");
const OxComponentFactory<OxShowHiddenPropAction> g_showHiddenPropActionFactory("3239CB73-3DF6-4051-B2E3-FEA43957DC4A");
const OxComponentFactory<OxUVView> g_uvViewFactory("FF850F0D-617B-4717-93BF-7CF68542C829");
const OxComponentFactory<OxUVViewAction> g_uvViewActionFactory("98DD6C5E-D2CF-4dc1-B5D2-D2EBE73D274B");
const OxComponentFactory<OxFavoritesRemoveAction> g_favoritesRemoveActionFactory("CB35947A-1569-4181-B5C8-2B78A73A013A");
const OxComponentFactory<OxFavoritesAddAction> g_favoritesAddActionFactory("AAADFD59-6680-47d6-95B9-C99FA19688D8");
const OxComponentFactory<OxMouseOverSliderAction> g_mouseOverSliderActionFactory("01eaf994-480e-49db-92cb-12676a2bc3c7");
const OxComponentFactory<OxGlobalFavoritesRemoveAction>
    g_globalFavoritesRemoveActionFactory("49DB83F8-4E8D-4ea2-AFCF-00EE915F50FB");
const OxComponentFactory<OxGlobalFavoritesAddAction> g_globalFavoritesAddActionFactory("81652106-201A-46f8-947D-81822E612BC8");
const OxComponentFactory<OxEzPropertiesPane> g_ezPropertiesPaneFactory("40e0b500-9711-11de-aed8-0002a5d5c51b");
const OxComponentFactory<OxEzPropertiesPaneAction> g_ezPropertiesPaneActionFactory("55b5a760-9711-11de-b0b1-0002a5d5c51b");
const OxComponentFactory<OxEzMixers> g_ezMixersFactory("eb3b80e0-bdb1-11de-98b0-0002a5d5c51b");
const OxComponentFactory<OxEzMixer> g_ezMixerFactory("19054e20-bdb2-11de-a0a6-0002a5d5c51b");
const OxComponentFactory<OxEzMixerControl> g_ezMixerControlFactory("1f6c1960-bdb2-11de-af02-0002a5d5c51b");
const OxComponentFactory<OxEzMixerDriver> g_ezMixerDriverFactory("2578ddc0-bdb2-11de-81d0-0002a5d5c51b");
const OxFullScreenActionFactory g_fullScreenActionFactory(&g_componentsPlugin);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_componentsPlugin)
