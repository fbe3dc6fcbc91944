// A well-formed plug-in with one scriptable class.
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxtclassfactory.h"

#include <QObject>

class OxTestGadget : public QObject {
    Q_OBJECT
public:
    enum Shade { Light = 1, Dark = 2 };
    Q_ENUM(Shade)
    Q_INVOKABLE int twice(int value) const { return 2 * value; }
};

namespace {
// Must stay above g_registration: globals of one file are constructed in order of definition, and
// the registration writes to this object.
OxPlugin g_plugin(QStringLiteral("Test Gadgets"), QString(), QString(), 0);
struct Registration {
    Registration()
    {
        g_plugin.setAuthor(QStringLiteral("Nuvora tests"));
        g_plugin.setVersion(0x01000000);
        g_plugin.setDescription(QStringLiteral("A plug-in for the loader tests"));
        g_plugin.addClassFactory(&factory);
    }
    // As a member, the factory is constructed before the constructor's body passes its address on,
    // and it lives as long as the static registration does.
    OxTClassFactory<OxTestGadget> factory{OxGUID::fromString(QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427"))};
} g_registration;
} // namespace

OX_DECLARE_PLUGIN_ENTRY(g_plugin)

#include "goodplugin.moc"
