#pragma once

#include "oxshadermixerpanemenuaction.h"

// "Refresh Custom Bricks": lists the bricks saved in the custom-brick folder
// anew in the open mixer pane's catalogue.
class OxShaderMixerPaneItemRefresh : public OxShaderMixerPaneMenuAction {
    Q_OBJECT
public:
    OxShaderMixerPaneItemRefresh();

public Q_SLOTS:
    // Does nothing while no mixer pane exists.
    void executeAction() override;
};
