#pragma once

#include "oxstrinderactionbase.h"

// "Scale Image": the image-scale dialog for the current pose dot.
class OxStrinderImageScaleAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderImageScaleAction();

protected Q_SLOTS:
    void executeAction() override;
};
