#pragma once

#include "oxaction.h"

// "Go Full Screen": the main window shows only its viewports, on the whole screen.
class OxFullScreenAction : public OxAction {
    Q_OBJECT
public:
    OxFullScreenAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    // Does nothing in a run without a main window.
    void executeAction() override;
};
