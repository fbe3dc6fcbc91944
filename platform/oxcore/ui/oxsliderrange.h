#pragma once

#include "oxcore_export.h"

#include <QString>

// The value of a numeric slider: range, clamping, sensitivity (change per
// pixel dragged), whole-number rounding and percent display.
class OXCORE_EXPORT OxSliderRange {
public:
    explicit OxSliderRange(bool wholeNumbers) : m_wholeNumbers(wholeNumbers) {}

    double value() const { return m_value; }
    // Sets the value (clamped when clamping); true when it changed.
    bool setValue(double value);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setMinMax(double minimum, double maximum);
    bool isClamped() const { return m_clamped; }
    void setClamped(bool clamped);
    double sensitivity() const { return m_sensitivity; }
    void setSensitivity(double sensitivity);
    bool displayAsPercent() const { return m_percent; }
    void setDisplayAsPercent(bool percent) { m_percent = percent; }

    double fraction() const;
    QString text() const;
    // Parses text as shown ("45%" with percent display); false when it is no number.
    bool parse(const QString& text, double& value) const;

    void beginDrag() { m_dragStart = m_value; }
    bool dragBy(int pixels) { return setValue(m_dragStart + pixels * m_sensitivity); }
    bool cancelDrag() { return setValue(m_dragStart); }

private:
    double constrain(double value) const;
    bool m_wholeNumbers;
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    double m_sensitivity = 0.01;
    double m_dragStart = 0.0;
    bool m_clamped = true;
    bool m_percent = false;
};
