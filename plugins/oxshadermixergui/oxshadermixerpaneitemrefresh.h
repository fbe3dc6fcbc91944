#pragma once

#include "oxaction.h"

// "Refresh Custom Bricks": lists the bricks saved in the custom-brick folder
// anew in the open mixer pane's catalogue.
class OxShaderMixerPaneItemRefresh : public OxAction {
    Q_OBJECT
public:
    OxShaderMixerPaneItemRefresh();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    // Does nothing while no mixer pane exists.
    void executeAction() override;
};
