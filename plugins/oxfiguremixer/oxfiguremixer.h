#pragma once

#include "oxeditaction.h"

// Edit > Figure Mixer...: Mixes chosen figures into a base figure.
class OxFigureMixer : public OxEditAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxFigureMixer();
};
