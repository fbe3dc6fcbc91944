#include "oxfiguremixer.h"
#include "oxfiguremixerfreeze.h"
#include "oxfiguremixerhub.h"
#include "oxguid.h"
#include "oxmixproperties.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

namespace {

OxPlugin g_figureMixerPlugin(QStringLiteral("Figure Mixer"), QString(), QString(), 0);

// A factory that adds itself to the plug-in when the library loads, in the
// plug-in's registration order.
template <class T> class OxFigureMixerFactory : public OxTClassFactory<T> {
public:
    explicit OxFigureMixerFactory(const char* guid) : OxTClassFactory<T>(OxGUID::fromString(QLatin1String(guid)))
    {
        g_figureMixerPlugin.addClassFactory(this);
    }
};

const bool g_described = [] {
    g_figureMixerPlugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
    g_figureMixerPlugin.setVersion(0x01000520);
    g_figureMixerPlugin.setDescription(
        QStringLiteral("Mixes compatible figures into one base figure with morphing geometry and rigging."));
    // The standard node properties exist from the start, as the plug-in's.
    templateNode();
    return true;
}();

const OxFigureMixerFactory<OxFigureMixerHub> g_hubFactory("34C5BACE-C9F3-4600-86AF-BB90122A5B78");
const OxFigureMixerFactory<OxFigureMixer> g_mixerFactory("01D8E0BD-9DC3-4A55-868A-7B2772CAB26E");
const OxFigureMixerFactory<OxFigureMixerFreeze> g_freezeFactory("701ED573-1D29-4c97-82AF-035F73CB1D94");

} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_figureMixerPlugin)
