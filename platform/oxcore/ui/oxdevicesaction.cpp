/*
 * Places the devices command in the Edit group and menu and runs the dialog modally.
 */
#include "oxdevicesaction.h"

#include "oxapp.h"
#include "oxdevicemgr.h"
#include "oxdevicesdlg.h"

OxDevicesAction::OxDevicesAction() : OxAction(tr("Devices..."), tr("Set up the input devices")) {}

QString OxDevicesAction::getActionGroup() const
{
    return tr("Edit");
}

QString OxDevicesAction::getDefaultMenuPath() const
{
    return tr("Edit");
}

void OxDevicesAction::executeAction()
{
    OxDeviceMgr* manager = oxApp ? oxApp->getDeviceMgr() : nullptr;
    // With no devices the dialog would have no tabs, so it is not opened.
    if (!manager || manager->getNumDevices() == 0)
        return;
    OxDevicesDlg dialog(manager, oxApp->getDialogParent());
    dialog.exec();
}
