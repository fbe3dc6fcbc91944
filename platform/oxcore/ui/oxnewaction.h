#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// File > New: start a new, empty scene, through the main window's scene file manager.
class OXCORE_EXPORT OxNewAction : public OxAction {
    Q_OBJECT
public:
    OxNewAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    // Does nothing in a run without a main window.
    void executeAction() override;
};
