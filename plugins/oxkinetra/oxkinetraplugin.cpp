#include "oxapp.h"
#include "oxeasyposedata.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

const char ProductPage[] = "https://www.oxa3d.com/nuvora/kinetra";

class OxKinetraPlugin : public OxPlugin {
public:
    OxKinetraPlugin() : OxPlugin(QStringLiteral("Kinetra"), QString(), QString(), 0)
    {
        const QString documentation = oxApp ? oxApp->getDocumentationPath() : QString();
        setDescription(QStringLiteral("<a href='%1'>Product Page</a><br><a href='%2/MovanaREADME.htm'>Product ReadMe</a>")
                           .arg(QLatin1String(ProductPage), documentation));
        setAuthor(QStringLiteral("Oxa 3D, Inc"));
        setVersion(0x02000820);
    }
};

OxKinetraPlugin g_kinetraPlugin;

// The pose data is scene data: its class ID is the one scene files have
// always carried.
class OxEasyPoseDataFactory : public OxTClassFactory<OxEasyPoseData> {
public:
    OxEasyPoseDataFactory() : OxTClassFactory<OxEasyPoseData>(OxGUID::fromLegacyClassID(2837))
    {
        g_kinetraPlugin.addClassFactory(this);
    }
};

const OxEasyPoseDataFactory g_easyPoseDataFactory;

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_kinetraPlugin)
