/*
 * Registers the pane and its two actions with the host as the library loads. The factory
 * constructors add themselves to g_parloPlugin, so that object has to stay defined above them:
 * objects at namespace scope in one source file are constructed in the order of their definitions.
 * The entry macro is given that same object.
 */
#include "oxbrowseforparloproaction.h"
#include "oxguid.h"
#include "oxparlopane.h"
#include "oxparlopaneaction.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin g_parloPlugin(QStringLiteral("Lip Sync"), QStringLiteral("Oxa 3D, Inc"),
                       QStringLiteral("Basic Lip-synching functionality."), 0x01000820);

// A factory that adds itself to the plug-in when the library loads.
template <class T> class OxParloFactory : public OxTClassFactory<T> {
public:
    explicit OxParloFactory(const OxGUID& guid) : OxTClassFactory<T>(guid) { g_parloPlugin.addClassFactory(this); }
};

const OxParloFactory<OxParloPane> g_paneFactory(OxGUID::fromString(QStringLiteral("84BCA1BE-9B29-45a7-99EB-3208AA7FFB78")));
const OxParloFactory<OxParloPaneAction>
    g_paneActionFactory(OxGUID::fromString(QStringLiteral("C8984698-BF51-4b01-8762-F4658C36B772")));
const OxParloFactory<OxBrowseForParloProAction>
    g_browseActionFactory(OxGUID::fromString(QStringLiteral("61B4ECC4-A955-4e4a-A0EF-EB2068888ED7")));

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_parloPlugin)
