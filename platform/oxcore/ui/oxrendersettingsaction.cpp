/*
 * Opens the render settings as a modal dialog that lives on the stack for one call; the dialog
 * applies the choices itself, so its result is not needed here.
 */
#include "oxrendersettingsaction.h"

#include "oxapp.h"
#include "oxrendermgr.h"
#include "oxrendersettingsdlg.h"

OxRenderSettingsAction::OxRenderSettingsAction()
    : OxAction(tr("Render Settings..."), tr("Set the size and quality of rendered images"))
{
}

QString OxRenderSettingsAction::getActionGroup() const
{
    return tr("Render");
}

QString OxRenderSettingsAction::getDefaultMenuPath() const
{
    return tr("Render");
}

void OxRenderSettingsAction::executeAction()
{
    OxRenderMgr* manager = oxApp ? oxApp->getRenderMgr() : nullptr;
    if (!manager || manager->getNumRenderers() == 0)
        return;
    OxRenderSettingsDlg dialog(manager, oxApp->getDialogParent());
    dialog.exec();
}
