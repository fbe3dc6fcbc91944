/*
 * Fills in the pane-specific steps of the toggle action: following the pane's signal, reading its
 * state and flipping it.
 */
#pragma once

#include "oxpanetoggleaction.h"

// Switches the display of hidden properties.
class OxShowHiddenPropAction : public OxPaneToggleAction {
    Q_OBJECT
public:
    OxShowHiddenPropAction();

protected:
    void connectPane(OxPropertiesPane* pane) override;
    bool paneState(const OxPropertiesPane* pane) const override;
    void togglePane(OxPropertiesPane* pane) override;
};
