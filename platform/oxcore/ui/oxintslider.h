#pragma once

#include "oxcore_export.h"
#include "oxslider.h"
#include "oxsliderrange.h"

// A slider for a whole number. valueChanged is emitted for the user's
// changes (drag, typed text), not for setValue.
class OXCORE_EXPORT OxIntSlider : public OxSlider {
    Q_OBJECT
public:
    explicit OxIntSlider(QWidget* parent = nullptr, const QString& name = QString());

    int getValue() const { return int(m_range.value()); }
    int getMin() const { return int(m_range.minimum()); }
    int getMax() const { return int(m_range.maximum()); }
    void setMinMax(int minimum, int maximum);
    bool isClamped() const { return m_range.isClamped(); }
    void setClamped(bool clamped);
    // Change of the value per pixel dragged.
    void setSensitivity(float sensitivity);

public Q_SLOTS:
    void setValue(int value);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    QString valueText() const override;
    double valueFraction() const override;
    void beginDrag() override;
    void dragBy(int pixels) override;
    void cancelDrag() override;
    bool setValueFromText(const QString& text) override;

private:
    void userChanged(bool changed);
    OxSliderRange m_range{true};
};
