#pragma once

#include "oxaction.h"

// "Clear Pins": removes every pin of the selected figure while the physics
// posing tool is the active tool.
class KinetraUnPinAction : public OxAction {
    Q_OBJECT
public:
    KinetraUnPinAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    void executeAction() override;
};
