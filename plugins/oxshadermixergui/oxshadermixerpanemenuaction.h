#pragma once

#include "oxaction.h"

// An action of the mixer pane's own menu, in the "Shader Mixer" group.
class OxShaderMixerPaneMenuAction : public OxAction {
    Q_OBJECT
public:
    using OxAction::OxAction;

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
};
