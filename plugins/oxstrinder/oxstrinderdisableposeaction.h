#pragma once

#include "oxstrinderactionbase.h"

// "Toggle Enabled": turns the current pose dot's influence on or off and
// blends again, so the figure shows the change at once.
class OxStrinderDisablePoseAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderDisablePoseAction();

protected Q_SLOTS:
    void executeAction() override;
};
