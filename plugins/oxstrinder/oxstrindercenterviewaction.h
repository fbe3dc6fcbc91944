#pragma once

#include "oxstrinderactionbase.h"

// "Center View": center the view around all pose dots without changing zoom.
class OxStrinderCenterViewAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderCenterViewAction();

protected Q_SLOTS:
    void executeAction() override;
};
