#pragma once

#include <QComboBox>

// A combo box of the length units ("m", "cm", "yd", "ft", "in" at indices 0
// to 4) that converts a length typed in its current unit to centimetres.
class OxLengthUnitBox : public QComboBox {
    Q_OBJECT
public:
    explicit OxLengthUnitBox(QWidget* parent = nullptr);

    float toCentimetres(float value) const;
};
