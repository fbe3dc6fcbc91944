#pragma once

#include "oxcore_export.h"
#include "oxslider.h"
#include "oxsliderrange.h"

// Base of the sliders for a number in a range: dragging, typed text and the
// shown value all go through the range. Subclasses give the value its type
// and signal; they hear of the user's changes (drag, typed text) only.
class OXCORE_EXPORT OxNumberSlider : public OxSlider {
    Q_OBJECT
public:
    bool isClamped() const { return m_range.isClamped(); }
    void setClamped(bool clamped);
    float getSensitivity() const { return float(m_range.sensitivity()); }
    // Change of the value per pixel dragged.
    void setSensitivity(float sensitivity);

protected:
    OxNumberSlider(bool wholeNumbers, QWidget* parent, const QString& name);

    void setRange(double minimum, double maximum);
    void setNumber(double value);

    OX_SLIDER_VALUE_HOOKS
    // The user dragged or typed; `changed` says whether the value moved.
    virtual void userChanged(bool changed) = 0;

    OxSliderRange m_range;
};
