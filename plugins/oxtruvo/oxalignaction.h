#pragma once

#include "oxalignpanecommand.h"

// "Align Selected Nodes": aligns the selection by the Align pane's choices,
// with the checks and messages of its Apply button.
class OxAlignAction : public OxAlignPaneCommand {
    Q_OBJECT
public:
    OxAlignAction();

public Q_SLOTS:
    void executeAction() override;
};
