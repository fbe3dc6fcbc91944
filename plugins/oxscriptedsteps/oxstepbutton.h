#pragma once

#include "oxstyledbutton.h"

// The button of one step, named "btn_" and its label when made.
class OxStepButton : public OxStyledButton {
    Q_OBJECT
public:
    OxStepButton(QWidget* parent, const QString& label);
};
