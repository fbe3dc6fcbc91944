#pragma once

#include "oxpaneaction.h"

// Shows and hides the shader-mixer pane.
class OxShaderMixerPaneAction : public OxPaneAction {
    Q_OBJECT
public:
    OxShaderMixerPaneAction();
    ~OxShaderMixerPaneAction() override;
};
