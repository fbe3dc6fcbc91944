#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Closes the main window, which ends the application.
class OXCORE_EXPORT OxExitAction : public OxAction {
    Q_OBJECT
public:
    OxExitAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    void executeAction() override;
};
