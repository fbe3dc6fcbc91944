#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// File > Save As > Scene: save the scene to a new file, through the main window's scene file manager.
class OXCORE_EXPORT OxSaveAsAction : public OxAction {
    Q_OBJECT
public:
    OxSaveAsAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QKeySequence getDefaultAccel() const override;
    // Does nothing in a run without a main window.
    void executeAction() override;
};
