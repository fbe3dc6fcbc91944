#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Restores the selected figure's pose to its memorized pose. Poses are
// memorized by the scene model; until one is, the action stays disabled.
class OXCORE_EXPORT OxRestoreFigurePoseAction : public OxAction {
    Q_OBJECT
public:
    OxRestoreFigurePoseAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
};
