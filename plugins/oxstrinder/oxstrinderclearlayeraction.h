#pragma once

#include "oxstrinderactionbase.h"

// "Clear Layer": remove all pose dots from the active layer.
class OxStrinderClearLayerAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderClearLayerAction();

protected Q_SLOTS:
    void executeAction() override;
};
