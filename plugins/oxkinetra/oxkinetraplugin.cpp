#include "kinetra.h"
#include "kinetrapaneaction.h"
#include "kinetrapinaction.h"
#include "kinetraunpinaction.h"
#include "oxapp.h"
#include "oxattributeescaped.h"
#include "oxeasyposedata.h"
#include "oxeasyposingtool.h"
#include "oxeasyposingtoolaction.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

QString description()
{
    const QString documentation = oxApp ? oxApp->getDocumentationPath() : QString();
    return QStringLiteral("<a href='%1'>Product Page</a><br><a href='%2/MovanaREADME.htm'>Product ReadMe</a>")
        .arg(attributeEscaped(QStringLiteral(OXKINETRA_PRODUCT_PAGE)), attributeEscaped(documentation));
}

OxPlugin g_kinetraPlugin(QStringLiteral("Kinetra"), QStringLiteral("Oxa 3D, Inc"), description(), 0x02000820);

// A factory that adds itself to the plug-in when the library loads; the
// factories below are the plug-in's classes in their registration order.
template <class T> class OxKinetraFactory : public OxTClassFactory<T> {
public:
    explicit OxKinetraFactory(const OxGUID& guid) : OxTClassFactory<T>(guid) { g_kinetraPlugin.addClassFactory(this); }
};

const OxKinetraFactory<Kinetra> g_paneFactory(OxGUID::fromString(QStringLiteral("A88B36C5-EE72-4634-818B-B3CABF75308F")));
const OxKinetraFactory<KinetraPaneAction>
    g_paneActionFactory(OxGUID::fromString(QStringLiteral("A04487CA-560E-4fa7-94BC-E06A4CAEB722")));
const OxKinetraFactory<KinetraPinAction>
    g_pinActionFactory(OxGUID::fromString(QStringLiteral("3AF0CAEA-65B8-415e-80D3-736C632D4DC9")));
const OxKinetraFactory<KinetraUnPinAction>
    g_unPinActionFactory(OxGUID::fromString(QStringLiteral("38E6FE50-E5BE-44ce-A440-9033C3A0BC9B")));
const OxKinetraFactory<OxEasyPosingTool>
    g_easyPosingToolFactory(OxGUID::fromString(QStringLiteral("75EA195C-8BB1-4b3d-86C5-E9279E293717")));
const OxKinetraFactory<OxEasyPosingToolAction>
    g_easyPosingToolActionFactory(OxGUID::fromString(QStringLiteral("05273A13-438E-4f0b-A270-80ABF6EFBA25")));
// The pose data is scene data: its class ID is the one scene files have
// always carried.
const OxKinetraFactory<OxEasyPoseData> g_easyPoseDataFactory(OxGUID::fromLegacyClassID(2837));

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_kinetraPlugin)
