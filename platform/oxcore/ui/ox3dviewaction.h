#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Shows the scene again in the active viewport, in place of another view (the UV view …).
class OXCORE_EXPORT Ox3DViewAction : public OxAction {
    Q_OBJECT
public:
    Ox3DViewAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    // Does nothing in a run without a main window.
    void executeAction() override;
};
