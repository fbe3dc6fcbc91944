#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Restores the selected figure to its memorized state. Figures are memorized
// by the scene model; until one is, the action stays disabled.
class OXCORE_EXPORT OxRestoreFigureAction : public OxAction {
    Q_OBJECT
public:
    OxRestoreFigureAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
};
