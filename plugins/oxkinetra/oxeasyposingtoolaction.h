#pragma once

#include "oxviewtoolaction.h"

// Makes the physics posing tool the active tool (Alt+Shift+P).
class OxEasyPosingToolAction : public OxViewToolAction {
    Q_OBJECT
public:
    OxEasyPosingToolAction();

public Q_SLOTS:
    QKeySequence getDefaultAccel() const override;
};
