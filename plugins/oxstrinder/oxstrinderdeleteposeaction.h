#pragma once

#include "oxstrinderactionbase.h"

// "Delete Selected Pose": delete the currently selected pose dot.
class OxStrinderDeletePoseAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderDeletePoseAction();

protected Q_SLOTS:
    void executeAction() override;
};
