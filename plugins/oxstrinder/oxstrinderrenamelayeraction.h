#pragma once

#include "oxstrinderactionbase.h"

// "Rename Layer": rename the active layer.
class OxStrinderRenameLayerAction : public OxStrinderActionBase {
    Q_OBJECT
public:
    OxStrinderRenameLayerAction();

protected Q_SLOTS:
    void executeAction() override;
};
