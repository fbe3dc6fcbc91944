#pragma once

#include "oxstrinderactionbase.h"

// "Reset View": reset the view to its initial state.
class OxStrinderResetViewAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderResetViewAction();

protected Q_SLOTS:
    void executeAction() override;
};
