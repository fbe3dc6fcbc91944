/*
 * Shows a run of numeric properties through one slider and its plain value text, which share the
 * row's control cell. Slider signals open, close or cancel the property edit, and applySliderValue
 * writes the new number to the properties within it. State flows back through
 * updateFromProperties, which feeds the first numeric property to the slider and then copies the
 * slider's text to the label. The mouse-over flag, the pointer's position and a running edit
 * together decide which of the two widgets is visible.
 */
#include "oxsliderpropertywgt.h"

#include "oxbasicdialog.h"
#include "oxnumericproperty.h"
#include "oxslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <limits>

OxSliderPropertyWgt::OxSliderPropertyWgt(OxSlider* slider, QWidget* parent, const QString& name)
    : OxBasicPropertyWgt(parent, name), m_slider(slider), m_valueText(new QLabel)
{
    // The layout reparents the slider and the text to this container, so both live as long as it
    // does. The text starts hidden because mouse-over mode is off at first.
    auto* control = new QWidget;
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider);
    layout->addWidget(m_valueText);
    m_valueText->setAlignment(Qt::AlignCenter);
    m_valueText->hide();
    setControl(control);
    connect(slider, &OxSlider::editStart, this, &OxSliderPropertyWgt::beginPropertyEdit);
    connect(slider, &OxSlider::editEnd, this, &OxSliderPropertyWgt::finishPropertyEdit);
    connect(slider, &OxSlider::editCancelled, this, &OxSliderPropertyWgt::cancelPropertyEdit);
    // The double click arrives at the label, not at this row, so it has to be caught by a filter.
    getLabel()->installEventFilter(this);
}

OxSliderPropertyWgt::~OxSliderPropertyWgt() = default;

OxNumericProperty* OxSliderPropertyWgt::getFirstNumericProperty() const
{
    return qobject_cast<OxNumericProperty*>(getFirstProperty());
}

void OxSliderPropertyWgt::applySliderValue(double value)
{
    // Properties of another kind in a mixed selection are skipped one by one.
    applyEdit([value](OxProperty* property) {
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property))
            numeric->setDoubleValue(value);
    });
}

void OxSliderPropertyWgt::updateFromProperties()
{
    OxBasicPropertyWgt::updateFromProperties();
    if (const OxNumericProperty* property = getFirstNumericProperty()) {
        updateSlider(*property);
        m_slider->setLabel(property->getLabel());
    }
    // This must follow updateSlider, because the text is read from the slider and would otherwise
    // show the previous value.
    m_valueText->setText(m_slider->getValueText());
}

void OxSliderPropertyWgt::setIsMouseOverSlider(bool mouseOver)
{
    m_mouseOverSlider = mouseOver;
    // With the mode off the slider is shown at once; with it on, it stays only if the pointer is
    // already over the row or an edit is running.
    showSlider(!mouseOver || underMouse() || isEditingProperties());
}

void OxSliderPropertyWgt::showSlider(bool show)
{
    m_slider->setVisible(show);
    m_valueText->setVisible(!show);
}

void OxSliderPropertyWgt::enterEvent(QEvent* event)
{
    if (m_mouseOverSlider)
        showSlider(true);
    OxBasicPropertyWgt::enterEvent(event);
}

void OxSliderPropertyWgt::leaveEvent(QEvent* event)
{
    // A drag can carry the pointer off the row, and hiding the slider then would take away the
    // widget being dragged.
    if (m_mouseOverSlider && !isEditingProperties())
        showSlider(false);
    OxBasicPropertyWgt::leaveEvent(event);
}

bool OxSliderPropertyWgt::eventFilter(QObject* watched, QEvent* event)
{
    // The click is not consumed: it still goes on to the base class's filter.
    if (watched == getLabel() && event->type() == QEvent::MouseButtonDblClick)
        doOptionsDialog();
    return OxBasicPropertyWgt::eventFilter(watched, event);
}

bool OxSliderPropertyWgt::doOptionsDialog()
{
    const OxNumericProperty* first = getFirstNumericProperty();
    if (!first)
        return false;
    OxBasicDialog dialog(dialogParent(), QStringLiteral("PropertyOptionsDialog"));
    dialog.setWindowTitle(tr("%1 Options").arg(first->getLabel()));
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    auto* label = new QLineEdit(first->getLabel());
    // Decimals and range are set before the value, since the box rounds and clamps what it is
    // given: with its defaults 0.0012 would become 0 and 250 would become 99.99.
    auto makeNumber = [](double value) {
        auto* box = new QDoubleSpinBox;
        box->setDecimals(4);
        box->setRange(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        box->setValue(value);
        return box;
    };
    QDoubleSpinBox* minimum = makeNumber(first->getMinDouble());
    QDoubleSpinBox* maximum = makeNumber(first->getMaxDouble());
    QDoubleSpinBox* sensitivity = makeNumber(first->getSensitivity());
    auto* clamped = new QCheckBox;
    clamped->setChecked(first->isClamped());
    auto* percent = new QCheckBox;
    percent->setChecked(first->getDisplayAsPercent());
    layout->addRow(tr("Name:"), label);
    layout->addRow(tr("Minimum:"), minimum);
    layout->addRow(tr("Maximum:"), maximum);
    layout->addRow(tr("Sensitivity:"), sensitivity);
    layout->addRow(tr("Limits on"), clamped);
    layout->addRow(tr("Display as percent"), percent);
    dialog.addWidget(form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The lambda reads the dialog's widgets by reference, so it may only run while the dialog is
    // alive.
    applyEdit([&](OxProperty* property) {
        auto* numeric = qobject_cast<OxNumericProperty*>(property);
        if (!numeric)
            return;
        // An empty name leaves each property its own label.
        if (!label->text().isEmpty())
            numeric->setLabel(label->text());
        // Limits entered the wrong way round are put in order: 5 and 2 become 2 to 5.
        numeric->setMinMaxDouble(qMin(minimum->value(), maximum->value()), qMax(minimum->value(), maximum->value()));
        numeric->setSensitivity(float(sensitivity->value()));
        numeric->setIsClamped(clamped->isChecked());
        numeric->setDisplayAsPercent(percent->isChecked());
    });
    updateFromProperties();
    return true;
}
