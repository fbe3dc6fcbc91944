/*
 * Describes the plugin in one shared OxPlugin object and registers the pane, filter and action
 * classes with it.
 */
#include "oxapp.h"
#include "oxattributeescaped.h"
#include "oxclassregistration.h"
#include "oxnewwarpeneraction.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxwarpenfilter.h"
#include "oxwarpenfilteraction.h"
#include "oxwarpenpane.h"
#include "oxwarpenpaneaction.h"

namespace {

QString description()
{
    // The application object may be null here, and the path is then left empty.
    const QString documentation = oxApp ? oxApp->getDocumentationPath() : QString();
    return QStringLiteral("<a href='%1'>Product Page</a><br><a href='%2/WarpenREADME.htm'>Product ReadMe</a>")
        .arg(attributeEscaped(QStringLiteral(OXWARPENEDITOR_PRODUCT_PAGE)), attributeEscaped(documentation));
}

OxPlugin& warpenPlugin()
{
    // Built on the first call, so each registration below gets the same finished object, whichever
    // runs first.
    static OxPlugin plugin(QStringLiteral("Warpen Tool"), QStringLiteral("Oxa 3D, Inc"), description(), 0x01040820);
    return plugin;
}

OX_REGISTER_CLASS(warpenPlugin(), OxWarpenPane, "70C6E60D-A9C2-4a75-BC76-5F5CF68E54DE")
OX_REGISTER_CLASS(warpenPlugin(), OxWarpenPaneAction, "51C0BFF8-A7D0-4e28-AEBB-2D117A8DD99E")
OX_REGISTER_CLASS(warpenPlugin(), OxWarpenFilter, "F8C00D7A-CDAC-48c6-ACEC-DDE0919D1BBB")
OX_REGISTER_CLASS(warpenPlugin(), OxNewWarpenerAction, "1AD78F14-62A2-4078-911F-F2DA5273970F")
OX_REGISTER_CLASS(warpenPlugin(), OxWarpenFilterAction, "0982ABE9-6931-4fa8-B350-C946288E96D7")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(warpenPlugin())
