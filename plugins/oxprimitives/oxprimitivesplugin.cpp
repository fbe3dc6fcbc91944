/*
 * Registers the primitive creation action with the host through a single plugin object.
 */
#include "oxapp.h"
#include "oxattributeescaped.h"
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxprimitiveaction.h"

namespace {

QString description()
{
    // Without an application object the path is empty and the link starts at the slash.
    const QString documentation = oxApp ? oxApp->getDocumentationPath() : QString();
    // The path sits inside a quoted attribute, so it is escaped to keep a quote from ending it
    // early.
    return QStringLiteral("<a href='%1/VorlixREADME.htm'>Product ReadMe</a><br><br>This plugin provides the ability to "
                          "create new primitive objects. The creatable types include cubes, cylinders, cones, spheres, "
                          "torus and planes.")
        .arg(attributeEscaped(documentation));
}

OxPlugin& primitivesPlugin()
{
    // Constructed on the first call, so it is ready for the registration below whatever the order
    // of static initialisation.
    static OxPlugin plugin(QStringLiteral("Vorlix"), QStringLiteral("Oxa 3D, Inc"), description(), 0x01050820);
    return plugin;
}

OX_REGISTER_CLASS(primitivesPlugin(), OxPrimitiveAction, "3DF66B38-05EF-42d4-B660-3ADD905ACD4F")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(primitivesPlugin())
