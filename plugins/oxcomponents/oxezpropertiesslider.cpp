/*
 * Joins a name label and a compressed slider into one row and leaves the editing to a property
 * editor. Edit slots and preview calls are passed on to that editor, which also holds the
 * property. An event filter on the label handles hovering, double clicks and resizing, and the row
 * paints the hover highlight behind the label.
 */
#include "oxezpropertiesslider.h"

#include "oxezcompressedslider.h"
#include "oxezpropertyeditor.h"
#include "oxfloatproperty.h"
#include "oxfloatpropertywgt.h"
#include "oxundostack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

// A null property is accepted: the label stays empty and the internal property widget gets nothing
// to show.
OxEzPropertiesSlider::OxEzPropertiesSlider(OxFloatProperty* property, QWidget* parent, QWidget* owner)
    : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("ShapePropertiesListControl"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_label = new QLabel(property ? property->getLabel() : QString(), this);
    m_label->setFixedWidth(100);
    m_label->installEventFilter(this);
    layout->addWidget(m_label, 0);

    // Kept hidden: it serves for the property's options dialog.
    m_propertyWgt = new OxFloatPropertyWgt(this, QStringLiteral("OxEzPropertiesSliderInternalPropWgt"));
    if (property)
        m_propertyWgt->addProperty(property);
    m_propertyWgt->hide();

    m_slider = new OxEzCompressedSlider(this, QStringLiteral("OxEzPropertiesSliderInternalSlider"));
    m_slider->setTextEditable(true);
    m_slider->installEventFilter(this);
    layout->addWidget(m_slider, 0);
    // The editor takes the slider, so the slider must exist first.
    m_editor = std::make_unique<OxEzPropertyEditor>(property, m_slider);

    updateInternalSlider();
    currentValueChanged();
    // Connected last, once the label and slider have been filled with their first state.
    m_editor->connectControl(this);
}

OxEzPropertiesSlider::~OxEzPropertiesSlider() = default;

OxFloatProperty* OxEzPropertiesSlider::getProperty() const
{
    return m_editor->property();
}

QString OxEzPropertiesSlider::propertyLabel() const
{
    const OxFloatProperty* property = getProperty();
    return property ? property->getLabel() : QString();
}

bool OxEzPropertiesSlider::isPreviewing() const
{
    return m_editor->isPreviewing();
}

void OxEzPropertiesSlider::startPreview()
{
    m_editor->startPreview();
}

void OxEzPropertiesSlider::cancelPreview()
{
    m_editor->cancelPreview();
}

void OxEzPropertiesSlider::setLabelFixedWidth(int width)
{
    m_label->setFixedWidth(width);
}

// Measures the property's full label, not the text on show, which may have been shortened with an
// ellipsis.
int OxEzPropertiesSlider::labelTextWidth() const
{
    return m_label->fontMetrics().boundingRect(propertyLabel()).width();
}

void OxEzPropertiesSlider::editStart()
{
    m_editor->editStart();
}

void OxEzPropertiesSlider::editEnd()
{
    m_editor->editEnd();
}

void OxEzPropertiesSlider::editCancelled()
{
    m_editor->editCancelled();
}

void OxEzPropertiesSlider::sliderValueChanged(float value)
{
    m_editor->sliderValueChanged(value);
}

void OxEzPropertiesSlider::currentValueChanged()
{
    m_editor->showValue();
}

// Refreshes the name along with the slider, whereas currentValueChanged has the editor show the
// value alone.
void OxEzPropertiesSlider::updateInternalSlider()
{
    m_label->setText(propertyLabel());
    m_editor->updateSlider();
}

void OxEzPropertiesSlider::paintEvent(QPaintEvent*)
{
    if (!m_mouseOverLabel)
        return;
    QPainter painter(this);
    // The label's rectangle starts at 0,0 in its own coordinates. It fits the row's painter
    // because the label comes first in a layout without margins.
    painter.fillRect(m_label->rect(), palette().color(QPalette::Highlight));
}

bool OxEzPropertiesSlider::eventFilter(QObject* watched, QEvent* event)
{
    // The slider is watched too, but its events get just the default handling.
    if (watched != m_label)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        m_mouseOverLabel = true;
        // A preview waits while another undo step is open.
        if (!oxUndoStack->canPushItems())
            startPreview();
        update();
        break;
    case QEvent::Leave:
        m_mouseOverLabel = false;
        cancelPreview();
        update();
        break;
    case QEvent::MouseButtonDblClick:
        // The preview ends first, so that the options dialog does not open on a previewed value.
        cancelPreview();
        m_propertyWgt->doOptionsDialog();
        break;
    case QEvent::Resize:
        // Shortens from the full name each time, so widening the label brings back letters cut
        // earlier.
        m_label->setText(m_label->fontMetrics().elidedText(propertyLabel(), Qt::ElideRight, m_label->width()));
        break;
    default:
        break;
    }
    // The event is passed on, so the label still handles it itself.
    return QWidget::eventFilter(watched, event);
}
