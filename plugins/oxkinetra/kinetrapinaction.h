#pragma once

#include "oxaction.h"

// "Toggle Pins": toggles the pins of the selected bones while the physics
// posing tool is the active tool.
class KinetraPinAction : public OxAction {
    Q_OBJECT
public:
    KinetraPinAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    void executeAction() override;
};
