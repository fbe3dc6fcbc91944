#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// Render > Render Settings…: the renderer choice and the chosen renderer's
// options frame in a dialog (OxRenderSettingsDlg); OK applies them.
class OXCORE_EXPORT OxRenderSettingsAction : public OxAction {
    Q_OBJECT
public:
    OxRenderSettingsAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    // Does nothing without a renderer.
    void executeAction() override;
};
