/*
 * Carries values both ways between a float property and a slider, and keeps one undo hold open for
 * the length of a slider edit. Two flags stop echoes: one is set while the property drives the
 * slider, the other while the slider drives the property. editStart() comes first; editEnd() or
 * editCancelled() then uses up the hold it opened. A preview needs the same hold, so it starts
 * only while none is open.
 */
#include "oxezpropertyeditor.h"

#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxscene.h"
#include "oxundostackhold.h"
#include "oxverify.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <cmath>

OxEzPropertyEditor::OxEzPropertyEditor(OxFloatProperty* property, OxFloatSlider* slider) : m_property(property), m_slider(slider)
{
}

OxEzPropertyEditor::~OxEzPropertyEditor()
{
    cancelPreview();
}

void OxEzPropertyEditor::updateSlider()
{
    if (!m_property || !m_slider)
        return;
    const QSignalBlocker blocker(m_slider.data());
    // Limits go in before the value, so that the new value meets the new range and not the old
    // one.
    m_slider->setClamped(m_property->isClamped());
    m_slider->setMinMax(m_property->getMin(), m_property->getMax());
    m_slider->setDisplayAsPercent(m_property->getDisplayAsPercent());
    m_slider->setValue(m_property->getValue());
    m_slider->setSensitivity(m_property->getSensitivity());
    // A locked property takes no edits from here.
    m_slider->setEnabled(!m_property->isLocked());
    m_slider->update();
}

void OxEzPropertyEditor::showValue()
{
    // Moving the slider can come back through sliderValueChanged(); the flag keeps that echo from
    // writing to the property.
    m_updating = true;
    if (!m_sliderChanging && m_property && m_slider)
        m_slider->setValue(m_property->getValue());
    m_updating = false;
}

void OxEzPropertyEditor::sliderValueChanged(float value)
{
    // The property's change signal can lead to showValue(), which then leaves the slider where the
    // user holds it, even if adjustValue() altered the number.
    m_sliderChanging = true;
    if (!m_updating && m_property && !m_property->isLocked())
        m_property->setValue(m_property->adjustValue(value));
    m_sliderChanging = false;
}

void OxEzPropertyEditor::editStart()
{
    if (m_undoHold) {
        oxReportProgrammingError(__FILE__, __LINE__,
                                 QStringLiteral("Undo Stack already being held in OxEzPropertiesControl::editStart()!"));
        // The stale hold is dropped: neither accepted nor cancelled.
        m_undoHold->drop();
        m_undoHold.reset();
    }
    m_undoHold = std::make_unique<OxUndoStackHold>();
    if (m_property)
        m_property->beginEdit();
}

void OxEzPropertyEditor::editEnd()
{
    // The property finishes while the hold is still open, so its last changes fall inside the step
    // accepted below.
    if (m_property)
        m_property->finishEdit();
    if (!m_undoHold)
        return;
    const QString label = m_property ? m_property->getLabel() : QString();
    m_undoHold->accept(label.isEmpty() ? QCoreApplication::translate("OxEzPropertiesControl", "Unnamed") : label);
    m_undoHold.reset();
}

void OxEzPropertyEditor::editCancelled()
{
    if (m_property)
        m_property->cancelEdit();
    if (!m_undoHold)
        return;
    m_undoHold->cancel();
    m_undoHold.reset();
}

void OxEzPropertyEditor::startPreview()
{
    if (m_previewing || m_undoHold || !m_property || m_property->isLocked() || (oxScene && oxScene->isPlaying()))
        return;
    // The negated test also refuses NaN. A value of 0.49 or -0.49 starts a preview, 0.5 or -0.5
    // does not.
    if (!(std::fabs(m_property->getValue()) < 0.5))
        return;
    m_previewing = true;
    m_undoHold = std::make_unique<OxUndoStackHold>();
    m_property->beginEdit();
    m_property->setValue(m_property->adjustValue(1.0f));
}

void OxEzPropertyEditor::cancelPreview()
{
    // The flag decides, not the hold: a hold without it belongs to a slider edit and must stay
    // open.
    if (!m_previewing)
        return;
    // Still previewing while the value is put back, so that watchers can tell.
    if (m_property)
        m_property->cancelEdit();
    if (m_undoHold) {
        m_undoHold->cancel();
        m_undoHold.reset();
    }
    m_previewing = false;
}
