#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderlayer.h"
#include "oxstrindernodedata.h"
#include "oxstrinderpane.h"
#include "oxstrinderpaneaction.h"
#include "oxstrinderpose.h"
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
