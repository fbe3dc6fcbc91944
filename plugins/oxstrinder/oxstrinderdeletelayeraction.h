#pragma once

#include "oxstrinderactionbase.h"

// "Delete Layer": delete the active layer.
class OxStrinderDeleteLayerAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderDeleteLayerAction();

protected Q_SLOTS:
    void executeAction() override;
};
