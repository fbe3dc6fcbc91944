#pragma once

#include "oxaction.h"

// "UV View": shows a new UV view in the active viewport.
class OxUVViewAction : public OxAction {
    Q_OBJECT
public:
    OxUVViewAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    // Does nothing without a main window; reports a missing active viewport.
    void executeAction() override;
};
