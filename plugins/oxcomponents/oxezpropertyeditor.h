#pragma once

#include "oxfloatproperty.h"
#include "oxfloatslider.h"

#include <QPointer>
#include <memory>

class OxUndoStackHold;

// The two-way binding of a float property and a slider used by the shaping
// controls, with the undo bracket of a slider edit and the full-strength
// preview of a morph. A slider edit ends in one undo step named after the
// property; a preview always ends cancelled and leaves no undo step.
class OxEzPropertyEditor {
public:
    OxEzPropertyEditor(OxFloatProperty* property, OxFloatSlider* slider);
    // Ends a preview still in force.
    ~OxEzPropertyEditor();
    OxEzPropertyEditor(const OxEzPropertyEditor&) = delete;
    OxEzPropertyEditor& operator=(const OxEzPropertyEditor&) = delete;

    OxFloatProperty* property() const { return m_property.data(); }
    // Connects the control that shows the binding: its currentValueChanged
    // and updateInternalSlider follow the property, its slider slots the
    // slider's value and edits.
    template <class Control> void connectControl(Control* control) const;
    // Copies the property's limits, clamping, percent display, value and
    // sensitivity to the slider without its signals.
    void updateSlider();
    // Shows the property's value on the slider unless the slider is the source.
    void showValue();
    void sliderValueChanged(float value);
    void editStart();
    void editEnd();
    void editCancelled();

    bool isPreviewing() const { return m_previewing; }
    // Shows the morph at full strength while its value is small, no undo
    // step of this editor is open and the scene is not playing.
    void startPreview();
    void cancelPreview();

private:
    QPointer<OxFloatProperty> m_property;
    QPointer<OxFloatSlider> m_slider;
    std::unique_ptr<OxUndoStackHold> m_undoHold;
    bool m_previewing = false;
    bool m_updating = false;
    bool m_sliderChanging = false;
};

template <class Control> void OxEzPropertyEditor::connectControl(Control* control) const
{
    if (OxFloatProperty* shown = property()) {
        QObject::connect(shown, &OxProperty::currentValueChanged, control, &Control::currentValueChanged);
        QObject::connect(shown, &OxProperty::labelChanged, control, &Control::updateInternalSlider);
        QObject::connect(shown, &OxNumericProperty::clampedChanged, control, &Control::updateInternalSlider);
        QObject::connect(shown, &OxNumericProperty::minMaxChanged, control, &Control::updateInternalSlider);
        QObject::connect(shown, &OxNumericProperty::displayAsPercentChanged, control, &Control::updateInternalSlider);
        QObject::connect(shown, &OxProperty::lockedChanged, control, &Control::updateInternalSlider);
    }
    QObject::connect(m_slider.data(), &OxFloatSlider::valueChanged, control, &Control::sliderValueChanged);
    QObject::connect(m_slider.data(), &OxSlider::editStart, control, &Control::editStart);
    QObject::connect(m_slider.data(), &OxSlider::editEnd, control, &Control::editEnd);
    QObject::connect(m_slider.data(), &OxSlider::editCancelled, control, &Control::editCancelled);
}
