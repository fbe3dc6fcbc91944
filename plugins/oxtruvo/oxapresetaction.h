#pragma once

#include "oxalignpanecommand.h"

// "Reset Options" of the Align pane's options menu.
class OxAPResetAction : public OxAlignPaneCommand {
    Q_OBJECT
public:
    OxAPResetAction();

public Q_SLOTS:
    void executeAction() override;
};
