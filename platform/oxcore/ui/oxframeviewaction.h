#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Aims the active viewport's camera at everything drawn.
class OXCORE_EXPORT OxFrameViewAction : public OxAction {
    Q_OBJECT
public:
    OxFrameViewAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    void executeAction() override;
};
