#pragma once

#include "oxcore_export.h"
#include "oxfigureaction.h"

// Puts the selected figure back to its memorized values (morphs and pose), as one undo step.
class OXCORE_EXPORT OxRestoreFigureAction : public OxFigureAction {
    Q_OBJECT
public:
    OxRestoreFigureAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;

protected:
    void actOn(OxSkeleton* figure) override;
};
