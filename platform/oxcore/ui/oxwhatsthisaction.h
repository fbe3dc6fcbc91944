#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Enters "What's This?" mode: the next click shows the help of what it hits.
class OXCORE_EXPORT OxWhatsThisAction : public OxAction {
    Q_OBJECT
public:
    OxWhatsThisAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    void executeAction() override;
};
