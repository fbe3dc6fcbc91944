#pragma once

#include "oxcore_export.h"
#include "oxfigureaction.h"

// Puts the selected figure back to its memorized pose (rotations, translations, scales), as one undo step.
class OXCORE_EXPORT OxRestoreFigurePoseAction : public OxFigureAction {
    Q_OBJECT
public:
    OxRestoreFigurePoseAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;

protected:
    void actOn(OxSkeleton* figure) override;
};
