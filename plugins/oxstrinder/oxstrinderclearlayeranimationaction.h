#pragma once

#include "oxstrinderactionbase.h"

// "Clear Layer Animation": clear the animation from the parameters which this layer affects.
class OxStrinderClearLayerAnimationAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderClearLayerAnimationAction();

protected Q_SLOTS:
    void executeAction() override;
};
