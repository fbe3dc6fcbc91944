#pragma once

#include "oxstrinderactionbase.h"

// "Zoom to Fit": zoom so that all pose dots are visible.
class OxStrinderZoomToFitAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderZoomToFitAction();

protected Q_SLOTS:
    void executeAction() override;
};
