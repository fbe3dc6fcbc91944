/*
 * Defines the plug-in object for the interface components and ties the panes, views, actions and
 * mixer classes to it. The code consists of objects and macros at namespace scope, with no
 * function of its own to call. The registrations, the full-screen action factory and the plug-in
 * entry all name the same object, g_componentsPlugin.
 */
#include "oxclassregistration.h"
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
#include "oxtoolpane.h"
#include "oxtoolpaneaction.h"
#include "oxuvview.h"
#include "oxuvviewaction.h"

namespace {

// Has to stay above its users. Objects at namespace scope in one source file that are initialized
// at run time are built in the order of their definitions, so the plug-in is complete before the
// factory at the end of this block receives its address. The registrations also need the name to
// be declared before them.
OxPlugin g_componentsPlugin(QStringLiteral("Interface Components"), QStringLiteral("Oxa 3D, Inc"),
                            QStringLiteral("This plugin provides the Tool tab, along with other interface components, "
                                           "for providing options to viewport tools."),
                            0x02000820);

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(g_componentsPlugin, OxToolPane, "56C51F21-B8D3-4895-9E00-6C8975018A22")
OX_REGISTER_CLASS(g_componentsPlugin, OxToolPaneAction, "255648F4-B646-4dec-B18C-A5FDB71B8C61")
OX_REGISTER_CLASS(g_componentsPlugin, OxPropertiesPane, "48B0C8BC-C2BB-4dcd-9D1F-C9B00FCB3198")
OX_REGISTER_CLASS(g_componentsPlugin, OxPropertiesPaneAction, "BBC2D2EB-CA2F-45d2-B7F2-CA06A7ECE1BD")
OX_REGISTER_CLASS(g_componentsPlugin, OxShowHiddenPropAction, "3239CB73-3DF6-4051-B2E3-FEA43957DC4A")
OX_REGISTER_CLASS(g_componentsPlugin, OxUVView, "FF850F0D-617B-4717-93BF-7CF68542C829")
OX_REGISTER_CLASS(g_componentsPlugin, OxUVViewAction, "98DD6C5E-D2CF-4dc1-B5D2-D2EBE73D274B")
OX_REGISTER_CLASS(g_componentsPlugin, OxFavoritesRemoveAction, "CB35947A-1569-4181-B5C8-2B78A73A013A")
OX_REGISTER_CLASS(g_componentsPlugin, OxFavoritesAddAction, "AAADFD59-6680-47d6-95B9-C99FA19688D8")
OX_REGISTER_CLASS(g_componentsPlugin, OxMouseOverSliderAction, "01eaf994-480e-49db-92cb-12676a2bc3c7")
OX_REGISTER_CLASS(g_componentsPlugin, OxGlobalFavoritesRemoveAction, "49DB83F8-4E8D-4ea2-AFCF-00EE915F50FB")
OX_REGISTER_CLASS(g_componentsPlugin, OxGlobalFavoritesAddAction, "81652106-201A-46f8-947D-81822E612BC8")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzPropertiesPane, "40e0b500-9711-11de-aed8-0002a5d5c51b")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzPropertiesPaneAction, "55b5a760-9711-11de-b0b1-0002a5d5c51b")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzMixers, "eb3b80e0-bdb1-11de-98b0-0002a5d5c51b")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzMixer, "19054e20-bdb2-11de-a0a6-0002a5d5c51b")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzMixerControl, "1f6c1960-bdb2-11de-af02-0002a5d5c51b")
OX_REGISTER_CLASS(g_componentsPlugin, OxEzMixerDriver, "2578ddc0-bdb2-11de-81d0-0002a5d5c51b")
const OxFullScreenActionFactory g_fullScreenActionFactory(&g_componentsPlugin);

} // namespace

// Stands outside the unnamed namespace, since whatever is declared inside it has internal linkage
// and could not be found by name from another module. The plug-in object itself can stay inside,
// because this line is in the same source file.
OX_DECLARE_PLUGIN_ENTRY(g_componentsPlugin)
