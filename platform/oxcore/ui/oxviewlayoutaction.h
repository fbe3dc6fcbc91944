#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Switches between the active viewport alone and all four viewports.
class OXCORE_EXPORT OxViewLayoutAction : public OxAction {
    Q_OBJECT
public:
    OxViewLayoutAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void init() override;
    void toggleAction(bool on) override;
};
