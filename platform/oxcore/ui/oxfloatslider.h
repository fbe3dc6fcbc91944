#pragma once

#include "oxcore_export.h"
#include "oxnumberslider.h"

// A slider for a floating-point value. valueChanged is emitted for the
// user's changes (drag, typed text), not for setValue.
class OXCORE_EXPORT OxFloatSlider : public OxNumberSlider {
    Q_OBJECT
public:
    explicit OxFloatSlider(QWidget* parent = nullptr, const QString& name = QString());

    float getValue() const { return float(m_range.value()); }
    float getMin() const { return float(m_range.minimum()); }
    float getMax() const { return float(m_range.maximum()); }
    void setMinMax(float minimum, float maximum) { setRange(minimum, maximum); }
    bool getDisplayAsPercent() const { return m_range.displayAsPercent(); }
    void setDisplayAsPercent(bool percent);
    // Shows no value (several differing values are edited at once).
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

public Q_SLOTS:
    void setValue(float value);

Q_SIGNALS:
    void valueChanged(float value);

protected:
    QString valueText() const override;
    double valueFraction() const override;
    void userChanged(bool changed) override;

private:
    bool m_indeterminate = false;
};
