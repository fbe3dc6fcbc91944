/*
 * Describes the plugin and registers the pane and its three actions with it. The registrations and
 * the entry point all go through truvoPlugin(), so they share one plugin object.
 */
#include "oxalignaction.h"
#include "oxalignpane.h"
#include "oxalignpaneaction.h"
#include "oxapp.h"
#include "oxapresetaction.h"
#include "oxattributeescaped.h"
#include "oxclassregistration.h"
#include "oxplugin.h"
#include "oxpluginentry.h"

namespace {

// Both values stand inside quoted attributes and are escaped for that. The two-argument arg()
// fills both places in one pass, so a percent sign in a path is not taken for a placeholder.
QString description()
{
    const QString documentation = oxApp ? oxApp->getDocumentationPath() : QString();
    return QStringLiteral("<a href='%1'>Product Page</a><br><a href='%2/TruvoREADME.htm'>Product ReadMe</a>")
        .arg(attributeEscaped(QStringLiteral(OXTRUVO_PRODUCT_PAGE)), attributeEscaped(documentation));
}

// The local static is built on the first call, whichever registration makes it, so the order of
// static initialisation does not matter. The description is composed once, at that moment.
OxPlugin& truvoPlugin()
{
    static OxPlugin plugin(QStringLiteral("Truvo"), QStringLiteral("Oxa 3D, Inc"), description(), 0x01030820);
    return plugin;
}

OX_REGISTER_CLASS(truvoPlugin(), OxAlignPane, "1053F4A6-2413-4c34-BF1D-813D1A6AC986")
OX_REGISTER_CLASS(truvoPlugin(), OxAlignPaneAction, "F64A315A-B2FB-4ad7-8FA2-EC5BC01B84E3")
OX_REGISTER_CLASS(truvoPlugin(), OxAlignAction, "78742CE4-98C4-4bb4-BD3A-A85A45D6DB3D")
OX_REGISTER_CLASS(truvoPlugin(), OxAPResetAction, "21855A89-80A2-409c-AA66-1C13DEFC776C")

} // namespace

OX_DECLARE_PLUGIN_ENTRY(truvoPlugin())
