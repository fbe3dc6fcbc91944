#pragma once

#include "oxshadermixerpanemenuaction.h"

// "Open To User Menus...": shows the custom-brick folder in the desktop's
// file browser.
class OxShaderMixerPaneShowMenus : public OxShaderMixerPaneMenuAction {
    Q_OBJECT
public:
    OxShaderMixerPaneShowMenus();

public Q_SLOTS:
    void executeAction() override;
};
