/*
 * Shows one property as a cell with its image, value and name, and lets the user change it by
 * slider or mixing, or drag it elsewhere. The property is held by the editor, to which the slider,
 * edit and preview calls are forwarded. Mixing sets the property directly: beginMix() records a
 * start value and mix() builds on it. An event filter on the two frames and the slider handles
 * previews over the image and shows the slider over the name.
 */
#include "oxezpropertiescontrol.h"

#include "oxezpropertyeditor.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxundostack.h"
#include "oxvec3.h"

#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

OxEzPropertiesControl::OxEzPropertiesControl(OxFloatProperty* property, QWidget* parent, OxEzIconGridWgt* grid)
    : QWidget(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("ShapePropertiesIconControl"));
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Makes layouts ask heightForWidth(), which adds the name row to a square image area.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const int m0 = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_imageFrame = new QFrame(this);
    m_imageFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_imageFrame->setContentsMargins(1, 1, 1, 1);
    m_imageFrame->installEventFilter(this);
    layout->addWidget(m_imageFrame, 100);
    auto* imageLayout = new QHBoxLayout(m_imageFrame);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    m_valueLabel = new QLabel(m_imageFrame);
    m_valueLabel->setContentsMargins(0, 0, m0, 0);
    imageLayout->addWidget(m_valueLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_labelFrame = new QFrame(this);
    m_labelFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_labelFrame->setContentsMargins(1, 0, 1, 1);
    m_labelFrame->installEventFilter(this);
    m_labelFrame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_labelFrame, 0);
    auto* labelLayout = new QHBoxLayout(m_labelFrame);
    labelLayout->setContentsMargins(0, 0, 0, 0);
    labelLayout->setSpacing(0);
    m_nameLabel = new QLabel(property ? property->getLabel() : QString(), m_labelFrame);
    m_nameLabel->setContentsMargins(m0, 0, 0, 0);
    labelLayout->addWidget(m_nameLabel);

    // Lies on top of the name as a child of its label and stays hidden until the pointer enters
    // the label frame.
    m_slider = new OxFloatSlider(m_nameLabel, QString());
    m_slider->setTextVisible(false);
    m_slider->installEventFilter(this);
    m_slider->hide();
    // Needs the slider to exist, and getProperty() works only from here on because it asks the
    // editor.
    m_editor = std::make_unique<OxEzPropertyEditor>(property, m_slider);

    updateInternalSlider();
    currentValueChanged();
    m_editor->connectControl(this);
}

OxEzPropertiesControl::~OxEzPropertiesControl() = default;

OxFloatProperty* OxEzPropertiesControl::getProperty() const
{
    return m_editor->property();
}

void OxEzPropertiesControl::setImage(const QImage& image)
{
    m_image = image;
    m_hasImage = true;
    update();
}

QSize OxEzPropertiesControl::getImageSize() const
{
    return m_imageFrame->size();
}

QString OxEzPropertiesControl::getValueText() const
{
    return m_valueLabel->text();
}

QSize OxEzPropertiesControl::sizeHint() const
{
    return QSize(50, heightForWidth(50));
}

int OxEzPropertiesControl::heightForWidth(int width) const
{
    return width + m_labelFrame->height();
}

void OxEzPropertiesControl::paintEvent(QPaintEvent*)
{
    if (!m_hasImage || m_image.isNull())
        return;
    const int fw = m_imageFrame->width();
    const int fh = m_imageFrame->height();
    if (fw <= 0 || fh <= 0)
        return;
    const float frameAspect = float(fw) / float(fh);
    const float imageAspect = float(m_image.width()) / float(m_image.height());
    // Either way the result is as tall as the frame. In a 100 x 100 frame, a 50 x 100 image leaves
    // 25 pixels free on each side, while a 200 x 100 image is drawn from x = -50 and loses both
    // sides.
    const QImage scaled = m_image.scaled(fw, fh, imageAspect < frameAspect ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding,
                                         Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawImage(fw / 2 - scaled.width() / 2, fh / 2 - scaled.height() / 2, scaled);
}

QString OxEzPropertiesControl::valueText(const OxFloatProperty* property)
{
    const float value = property ? property->getValue() : 0.0f;
    if (property && property->getDisplayAsDegrees())
        return QString::number(value, 'f', 2) + QChar(0x00B0);
    // A translation is a length; morphs, scales and other strengths are fractions.
    if (property && property->getXYZInterest() != OxNumericProperty::NoInterest && !property->getDisplayAsPercent())
        return QString::number(value, 'f', 2);
    // The cast cuts towards zero, so 0.999 shows as 99%; a missing property shows 0%.
    return QStringLiteral("%0%").arg(int(value * 100.0f));
}

void OxEzPropertiesControl::currentValueChanged()
{
    m_valueLabel->setText(valueText(getProperty()));
    m_editor->showValue();
}

void OxEzPropertiesControl::updateInternalSlider()
{
    if (const OxFloatProperty* property = getProperty())
        m_nameLabel->setText(property->getLabel());
    m_editor->updateSlider();
}

void OxEzPropertiesControl::sliderValueChanged(float value)
{
    m_editor->sliderValueChanged(value);
}

void OxEzPropertiesControl::editStart()
{
    m_editor->editStart();
}

void OxEzPropertiesControl::editEnd()
{
    m_editor->editEnd();
}

void OxEzPropertiesControl::editCancelled()
{
    m_editor->editCancelled();
}

bool OxEzPropertiesControl::isPreviewing() const
{
    return m_editor->isPreviewing();
}

void OxEzPropertiesControl::startPreview()
{
    m_editor->startPreview();
}

void OxEzPropertiesControl::cancelPreview()
{
    m_editor->cancelPreview();
}

void OxEzPropertiesControl::beginMix()
{
    // Comes before the raw value is read, so the start value is taken after the preview is
    // cancelled.
    cancelPreview();
    if (const OxFloatProperty* property = getProperty())
        m_mixStart = float(property->getRawValue());
}

// Sets the start value plus a weight that falls from 1 at the widget's top-left corner to 0 at a
// distance of its shorter side. x and y are in the parent's coordinates, as pos() is. In a 100 x
// 120 cell a point 25 away weighs 0.75, so a start of 0.2 gives 0.95. Building on the start value
// keeps repeated calls from adding up.
void OxEzPropertiesControl::mix(int x, int y)
{
    OxFloatProperty* property = getProperty();
    if (!property || property->isLocked())
        return;
    const float d = OxVec3(float(x - pos().x()), float(y - pos().y()), 0.0f).length();
    const float radius = float(qMin(width(), height()));
    const float weight = d < radius ? 1.0f - d / radius : 0.0f;
    const float value = m_mixStart + weight;
    if (double(value) != property->getRawValue())
        property->setValue(value);
}

bool OxEzPropertiesControl::hasChanged() const
{
    const OxFloatProperty* property = getProperty();
    // Compares exactly with the value taken by beginMix(), so that call has to come first.
    return property && !(property->getRawValue() == double(m_mixStart));
}

void OxEzPropertiesControl::setHighlighted(bool on)
{
    // Works on a copy: this widget's own palette stays as it was, so the normal text colour can be
    // read from it again when the highlight goes.
    QPalette colours = palette();
    const QColor colour = on ? colours.color(QPalette::Highlight) : colours.color(QPalette::WindowText);
    colours.setBrush(QPalette::All, QPalette::WindowText, QBrush(colour));
    m_imageFrame->setPalette(colours);
    m_labelFrame->setPalette(colours);
    repaint();
}

void OxEzPropertiesControl::enterEvent(QEvent*)
{
    setHighlighted(true);
}

void OxEzPropertiesControl::leaveEvent(QEvent*)
{
    setHighlighted(false);
}

bool OxEzPropertiesControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_imageFrame) {
        if (event->type() == QEvent::Enter) {
            m_mouseOverImage = true;
            // A preview waits while another undo step is open.
            if (!oxUndoStack->canPushItems())
                startPreview();
        } else if (event->type() == QEvent::Leave) {
            m_mouseOverImage = false;
            cancelPreview();
        }
    } else if (watched == m_labelFrame) {
        // Moving on to the slider sends no Leave, since it lies inside this frame.
        if (event->type() == QEvent::Enter)
            m_slider->show();
        else if (event->type() == QEvent::Leave)
            m_slider->hide();
    } else if (watched == m_slider && event->type() == QEvent::Show) {
        // No layout holds the slider, so it takes the label's current size each time it is shown.
        m_slider->resize(m_nameLabel->size());
    }
    return QWidget::eventFilter(watched, event);
}

void OxEzPropertiesControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_pressPos = event->pos();
}

void OxEzPropertiesControl::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void OxEzPropertiesControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // With a start distance of 10, a move of (6, 4) does not start a drag yet and (6, 5) does.
    if ((m_pressPos - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;
    // Cleared before exec(), which runs its own event loop and may take the release.
    m_pressed = false;
    auto* data = new QMimeData;
    const OxFloatProperty* property = getProperty();
    // The label goes out as Latin-1 bytes, so a receiver has to decode it that way; no property
    // gives empty data.
    data->setData(QStringLiteral("text"), property ? property->getLabel().toLatin1() : QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}
