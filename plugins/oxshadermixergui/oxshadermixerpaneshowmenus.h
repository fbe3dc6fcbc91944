#pragma once

#include "oxaction.h"

// "Open To User Menus...": shows the custom-brick folder in the desktop's
// file browser.
class OxShaderMixerPaneShowMenus : public OxAction {
    Q_OBJECT
public:
    OxShaderMixerPaneShowMenus();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void executeAction() override;
};
