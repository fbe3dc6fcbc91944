#pragma once

#include "oxvariableinputaction.h"

// "Remove Input...": after confirmation removes the brick's last input (its
// slot removeLastInput()).
class OxRemoveInputAction : public OxVariableInputAction {
    Q_OBJECT
public Q_SLOTS:
    void doTrigger() override;

protected:
    explicit OxRemoveInputAction(const char* brickClass);
};
