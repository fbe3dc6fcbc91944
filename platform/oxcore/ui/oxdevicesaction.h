#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Edit > Devices…: the devices' options frames in a dialog (OxDevicesDlg).
class OXCORE_EXPORT OxDevicesAction : public OxAction {
    Q_OBJECT
public:
    OxDevicesAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    // Does nothing without a device.
    void executeAction() override;
};
