#pragma once

#include "oxpanetoggleaction.h"

// Switches the sliders of the Parameters pane to showing only under the mouse.
class OxMouseOverSliderAction : public OxPaneToggleAction {
    Q_OBJECT
public:
    OxMouseOverSliderAction();

protected:
    void connectPane(OxPropertiesPane* pane) override;
    bool paneState(const OxPropertiesPane* pane) const override;
    void togglePane(OxPropertiesPane* pane) override;
};
