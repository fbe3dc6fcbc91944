#pragma once

#include "oxalignchoicebox.h"

// The choices of the Z axis.
class OxZalignBox : public OxAlignChoiceBox {
    Q_OBJECT
public:
    explicit OxZalignBox(QWidget* parent = nullptr) : OxAlignChoiceBox(OxAlignChoices::Z, parent) {}
};
