#pragma once

#include "oxcreateitemaction.h"

// Create > New Warpener...: a new deformer on the selected nodes, as the
// Warpen pane's "Create New..." makes it.
class OxNewWarpenerAction : public OxCreateItemAction {
    Q_OBJECT
public:
    OxNewWarpenerAction();

public Q_SLOTS:
    void executeAction() override;
};
