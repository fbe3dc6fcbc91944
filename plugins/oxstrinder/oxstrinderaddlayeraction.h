#pragma once

#include "oxstrinderactionbase.h"

// "Add Layer": add a new layer for the active item.
class OxStrinderAddLayerAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderAddLayerAction();

protected Q_SLOTS:
    void executeAction() override;
};
