/*
 * Builds the one plug-in object and hangs the Strinder classes on it while the library's static
 * objects are being initialised. Interface classes are registered under GUIDs written out here,
 * while the four classes stored in scenes get factories whose GUIDs derive from legacy class IDs.
 * All of them reach the plug-in through strinderPlugin(), and the entry point at the end hands out
 * that same object.
 */
#include "oxclassregistration.h"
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

// The plug-in is a local static, so the first caller builds it. The static objects below can
// therefore use it while they are being initialised, which a plain global in another source file
// would not guarantee.
OxPlugin& strinderPlugin()
{
    static OxPlugin plugin(QStringLiteral("Strinder"), QStringLiteral("Oxa 3D, Inc"),
                           QStringLiteral("Adds the <b>Strinder</b> tab to Oxa Riviro. This tab provides a unique new "
                                          "way to easily create animations in Oxa Riviro."),
                           0x01050820);
    return plugin;
}

// The preset filter's layer selection comes first, empty.
struct OxStrinderSelectionReset {
    OxStrinderSelectionReset() { OxStrinderLayerSelection::reset(); }
};

// Namespace-scope objects of one source file are initialised from top to bottom, so this line has
// to stay above the factories for the reset to run before them.
const OxStrinderSelectionReset g_selectionReset;

// The plug-in's classes in the order the core meets them.
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderPane, "89F86E80-ADA4-433a-97E4-0C349C8D3E34")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderPaneAction, "2CE6D0DA-9ACF-4322-A86D-C40D6C75C386")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderFilter, "EA89B7C3-9109-4c84-8F98-C9D48D50B90D")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderFilterAction, "CBC5A459-AE74-41f9-A049-7C79DA052661")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderPlayAudioAction, "64E8F611-84C7-4277-8153-600833FAECB3")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderFillFramesAction, "6CD6BFA9-98B3-413f-8E3C-2B05FDD3434A")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderExtendFramesAction, "DEDC61FB-1458-4520-BD81-0CB343A25E05")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderZoomToFitAction, "2270F250-C4D1-423c-B05E-465A0F829DC0")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderResetViewAction, "A5C6BB7C-ECB5-4dc0-BCFD-70ADA2A12346")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderCenterViewAction, "D6BC9429-4CCA-4ff4-8E41-6B5B18D5E3C3")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderAddLayerAction, "91E71A1D-6B9A-4a8c-AD44-CC002F041D52")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderDeleteLayerAction, "80F42C66-C33B-4bf1-8E00-6BF8EFBCEE66")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderRenameLayerAction, "E03CB85D-3FDE-400e-A69B-CB48AACDD5C0")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderClearLayerAction, "FCF8BFA4-4639-4ed6-BE22-0CA729050728")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderClearLayerAnimationAction, "985E8CCB-EE41-44bd-A74A-760AE268A963")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderDeletePoseAction, "D9383834-AB55-4f9d-BF97-B1D641A8614B")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderUpdatePoseAction, "83499F83-A54D-4bf0-981B-BB3559B5FF5E")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderAssignImageAction, "BCE48F34-2DBD-4b20-827B-7FF10F27D217")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderImageScaleAction, "FA4F3708-F1E8-46f6-98D5-065F01C18354")
OX_REGISTER_CLASS(strinderPlugin(), OxStrinderDisablePoseAction, "2DA07930-E318-41eb-B11B-64A7843191ED")

// The factory of a class whose objects scene files store: scene files name
// it by the GUID of its legacy class ID.
template <class T> class OxStrinderSceneDataFactory : public OxTClassFactory<T> {
public:
    // QtOwnership leaves the deletion of the objects to the C++ side, so the script engine does
    // not collect a layer or pose that a scene still holds.
    explicit OxStrinderSceneDataFactory(unsigned int legacyClassId)
        : OxTClassFactory<T>(OxGUID::fromLegacyClassID(legacyClassId), QScriptEngine::QtOwnership)
    {
        // The plug-in is given the address of this factory, so a factory must not be a temporary;
        // the constants below live as long as the library.
        strinderPlugin().addClassFactory(this);
    }
};

// Stored scenes depend on these numbers. Changing one changes the GUID derived from it, and
// objects saved under the old GUID would no longer match this factory.
const OxStrinderSceneDataFactory<OxStrinderElementData> g_elementDataFactory(0x10000014);
const OxStrinderSceneDataFactory<OxStrinderLayer> g_layerFactory(0x10000015);
// A stored pose points to its node data as separate objects, so loading one takes this factory and
// the node data factory below.
const OxStrinderSceneDataFactory<OxStrinderPose> g_poseFactory(0x10000016);
const OxStrinderSceneDataFactory<OxStrinderNodeData> g_nodeDataFactory(0x10000017);

} // namespace

OX_DECLARE_PLUGIN_ENTRY(strinderPlugin())
