#pragma once

#include "oxalignchoicebox.h"

// The choices of the Y axis.
class OxYalignBox : public OxAlignChoiceBox {
    Q_OBJECT
public:
    explicit OxYalignBox(QWidget* parent = nullptr) : OxAlignChoiceBox(OxAlignChoices::Y, parent) {}
};
