/*
 * Lets the user pick the outside program through the lip-sync pane and stores the path under the
 * pane's settings key. init() looks the pane up and has to run before executeAction(), which
 * otherwise logs a warning and stops. The QPointer turns null if the pane is destroyed.
 */
#include "oxbrowseforparloproaction.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"

OxBrowseForParloProAction::OxBrowseForParloProAction()
    : OxAction(tr("Browse for Parlo Pro..."), tr("Browse for the Parlo Pro application."))
{
}

void OxBrowseForParloProAction::init()
{
    if (oxApp && oxApp->getInterface() && oxApp->getPaneMgr())
        m_pane = qobject_cast<OxParloPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxParloPane")));
    OxAction::init();
}

QString OxBrowseForParloProAction::getActionGroup() const
{
    return QStringLiteral("Lip Sync");
}

void OxBrowseForParloProAction::executeAction()
{
    if (!m_pane) {
        qWarning("No Lip Sync pane instance found in OxBrowseForParloProAction::executeAction()");
        return;
    }
    QString path;
    if (m_pane->browseForParloPro(path))
        OxAppSettings(OxParloPane::SettingsGroup).setStringValue(OxParloPane::ProgramPathKey, path);
}
