#pragma once

#include "oxbasicpropertywgt.h"

class OxNumericProperty;
class OxSlider;
class QLabel;

// A numeric property row edited with a slider: a drag or a typed value is
// one edit; Escape during a drag cancels it. In mouse-over mode the slider
// shows only while the mouse is over the row, the plain value otherwise.
// A double click on the label opens the property's options dialog.
class OXCORE_EXPORT OxSliderPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    ~OxSliderPropertyWgt() override;

    OxSlider* getSlider() const { return m_slider; }
    bool isMouseOverSlider() const { return m_mouseOverSlider; }
    void setIsMouseOverSlider(bool mouseOver);

public Q_SLOTS:
    // Asks for the first property's label, limits, clamping, sensitivity and
    // percent display; accepting applies them to every property as one edit.
    // Returns whether the dialog was accepted.
    bool doOptionsDialog();

protected:
    OxSliderPropertyWgt(OxSlider* slider, QWidget* parent, const QString& name);
    OxNumericProperty* getFirstNumericProperty() const;
    // Sets every property to the slider's value inside the running edit (or as one edit).
    void applySliderValue(double value);
    void updateFromProperties() override;
    // Shows the first property's state on the slider.
    virtual void updateSlider(const OxNumericProperty& property) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showSlider(bool show);

    OxSlider* m_slider;
    QLabel* m_valueText;
    bool m_mouseOverSlider = false;
};
