#pragma once

#include "oxstrinderactionbase.h"

// "Update Selected Pose": saves the figure's current pose to the selected pose dot.
class OxStrinderUpdatePoseAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderUpdatePoseAction();

protected Q_SLOTS:
    void executeAction() override;
};
