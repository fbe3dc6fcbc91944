#pragma once

#include "oxalignchoices.h"

#include <QComboBox>

// The eleven choices of one axis, at indices 0 to 10.
class OxAlignChoiceBox : public QComboBox {
    Q_OBJECT
public:
    OxAlignChoiceBox(OxAlignChoices::Axis axis, QWidget* parent) : QComboBox(parent) { addItems(OxAlignChoices::texts(axis)); }
};
