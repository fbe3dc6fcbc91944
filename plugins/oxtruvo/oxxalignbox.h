#pragma once

#include "oxalignchoicebox.h"

// The choices of the X axis.
class OxXalignBox : public OxAlignChoiceBox {
    Q_OBJECT
public:
    explicit OxXalignBox(QWidget* parent = nullptr) : OxAlignChoiceBox(OxAlignChoices::X, parent) {}
};
