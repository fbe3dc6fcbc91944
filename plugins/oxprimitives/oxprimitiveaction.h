#pragma once

#include "oxcreateitemaction.h"

// Create > New Primitive...: opens the dialog that adds a primitive shape.
class OxPrimitiveAction : public OxCreateItemAction {
    Q_OBJECT
public:
    OxPrimitiveAction();

public Q_SLOTS:
    void executeAction() override;
};
