#pragma once

#include "oxeditaction.h"

// Edit > Figure Mixer Freeze...: Bakes the mix of the selected base figure into a plain figure.
class OxFigureMixerFreeze : public OxEditAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxFigureMixerFreeze();
};
