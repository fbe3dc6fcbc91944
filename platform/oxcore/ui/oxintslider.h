#pragma once

#include "oxcore_export.h"
#include "oxnumberslider.h"

// A slider for a whole number. valueChanged is emitted for the user's
// changes (drag, typed text), not for setValue.
class OXCORE_EXPORT OxIntSlider : public OxNumberSlider {
    Q_OBJECT
public:
    explicit OxIntSlider(QWidget* parent = nullptr, const QString& name = QString());

    int getValue() const { return int(m_range.value()); }
    int getMin() const { return int(m_range.minimum()); }
    int getMax() const { return int(m_range.maximum()); }
    void setMinMax(int minimum, int maximum) { setRange(minimum, maximum); }

public Q_SLOTS:
    void setValue(int value) { setNumber(value); }

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void userChanged(bool changed) override;
};
