#pragma once

#include "oxcore_export.h"
#include "oxfigureaction.h"

// Memorizes the selected figure's values, which Restore Figure and Restore Figure Pose put back.
class OXCORE_EXPORT OxMemorizeFigureAction : public OxFigureAction {
    Q_OBJECT
public:
    OxMemorizeFigureAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;

protected:
    void actOn(OxSkeleton* figure) override;
};
