#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxstrinderaddlayeraction.h"
#include "oxstrinderassignimageaction.h"
#include "oxstrindercenterviewaction.h"
#include "oxstrinderclearlayeraction.h"
#include "oxstrinderclearlayeranimationaction.h"
#include "oxstrinderdeletelayeraction.h"
#include "oxstrinderdeleteposeaction.h"
#include "oxstrinderdisableposeaction.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderextendframesaction.h"
#include "oxstrinderfillframesaction.h"
#include "oxstrinderfilter.h"
#include "oxstrinderfilteraction.h"
#include "oxstrinderimagescaleaction.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerselection.h"
#include "oxstrindernodedata.h"
#include "oxstrinderpane.h"
#include "oxstrinderpaneaction.h"
#include "oxstrinderplayaudioaction.h"
#include "oxstrinderpose.h"
#include "oxstrinderrenamelayeraction.h"
#include "oxstrinderresetviewaction.h"
#include "oxstrinderupdateposeaction.h"
#include "oxstrinderzoomtofitaction.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin& strinderPlugin()
{
    static OxPlugin plugin(QStringLiteral("Strinder"), QString(), QString(), 0);
    return plugin;
}

struct OxStrinderPluginDefinition {
    OxStrinderPluginDefinition()
    {
        // The preset filter's layer selection comes first, empty.
        OxStrinderLayerSelection::reset();
        OxPlugin& plugin = strinderPlugin();
        plugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        plugin.setVersion(0x01050820);
        plugin.setDescription(QStringLiteral("Adds the <b>Strinder</b> tab to Oxa Riviro. This tab provides a unique new "
                                             "way to easily create animations in Oxa Riviro."));
    }
};

const OxStrinderPluginDefinition g_definition;

// The factory of an interface class, named by its GUID.
template <class T> class OxStrinderFactory : public OxTClassFactory<T> {
public:
    explicit OxStrinderFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        strinderPlugin().addClassFactory(this);
    }
};

const OxStrinderFactory<OxStrinderPane> g_paneFactory("89F86E80-ADA4-433a-97E4-0C349C8D3E34");
const OxStrinderFactory<OxStrinderPaneAction> g_paneActionFactory("2CE6D0DA-9ACF-4322-A86D-C40D6C75C386");
const OxStrinderFactory<OxStrinderFilter> g_filterFactory("EA89B7C3-9109-4c84-8F98-C9D48D50B90D");
const OxStrinderFactory<OxStrinderFilterAction> g_filterActionFactory("CBC5A459-AE74-41f9-A049-7C79DA052661");
const OxStrinderFactory<OxStrinderPlayAudioAction> g_strinderPlayAudioActionFactory("64E8F611-84C7-4277-8153-600833FAECB3");
const OxStrinderFactory<OxStrinderFillFramesAction> g_strinderFillFramesActionFactory("6CD6BFA9-98B3-413f-8E3C-2B05FDD3434A");
const OxStrinderFactory<OxStrinderExtendFramesAction> g_strinderExtendFramesActionFactory("DEDC61FB-1458-4520-BD81-0CB343A25E05");
const OxStrinderFactory<OxStrinderZoomToFitAction> g_strinderZoomToFitActionFactory("2270F250-C4D1-423c-B05E-465A0F829DC0");
const OxStrinderFactory<OxStrinderResetViewAction> g_strinderResetViewActionFactory("A5C6BB7C-ECB5-4dc0-BCFD-70ADA2A12346");
const OxStrinderFactory<OxStrinderCenterViewAction> g_strinderCenterViewActionFactory("D6BC9429-4CCA-4ff4-8E41-6B5B18D5E3C3");
const OxStrinderFactory<OxStrinderAddLayerAction> g_strinderAddLayerActionFactory("91E71A1D-6B9A-4a8c-AD44-CC002F041D52");
const OxStrinderFactory<OxStrinderDeleteLayerAction> g_strinderDeleteLayerActionFactory("80F42C66-C33B-4bf1-8E00-6BF8EFBCEE66");
const OxStrinderFactory<OxStrinderRenameLayerAction> g_strinderRenameLayerActionFactory("E03CB85D-3FDE-400e-A69B-CB48AACDD5C0");
const OxStrinderFactory<OxStrinderClearLayerAction> g_strinderClearLayerActionFactory("FCF8BFA4-4639-4ed6-BE22-0CA729050728");
const OxStrinderFactory<OxStrinderClearLayerAnimationAction>
    g_strinderClearLayerAnimationActionFactory("985E8CCB-EE41-44bd-A74A-760AE268A963");
const OxStrinderFactory<OxStrinderDeletePoseAction> g_strinderDeletePoseActionFactory("D9383834-AB55-4f9d-BF97-B1D641A8614B");
const OxStrinderFactory<OxStrinderUpdatePoseAction> g_strinderUpdatePoseActionFactory("83499F83-A54D-4bf0-981B-BB3559B5FF5E");
const OxStrinderFactory<OxStrinderAssignImageAction> g_strinderAssignImageActionFactory("BCE48F34-2DBD-4b20-827B-7FF10F27D217");
const OxStrinderFactory<OxStrinderImageScaleAction> g_strinderImageScaleActionFactory("FA4F3708-F1E8-46f6-98D5-065F01C18354");
const OxStrinderFactory<OxStrinderDisablePoseAction> g_strinderDisablePoseActionFactory("2DA07930-E318-41eb-B11B-64A7843191ED");

// The factory of a class whose objects scene files store: scene files name
// it by the GUID of its legacy class ID.
template <class T> class OxStrinderSceneDataFactory : public OxTClassFactory<T> {
public:
    explicit OxStrinderSceneDataFactory(unsigned int legacyClassId)
        : OxTClassFactory<T>(OxGUID::fromLegacyClassID(legacyClassId), QScriptEngine::QtOwnership)
    {
        strinderPlugin().addClassFactory(this);
    }
};

const OxStrinderSceneDataFactory<OxStrinderElementData> g_elementDataFactory(0x10000014);
const OxStrinderSceneDataFactory<OxStrinderLayer> g_layerFactory(0x10000015);
const OxStrinderSceneDataFactory<OxStrinderPose> g_poseFactory(0x10000016);
const OxStrinderSceneDataFactory<OxStrinderNodeData> g_nodeDataFactory(0x10000017);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(strinderPlugin())
