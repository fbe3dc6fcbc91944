/*
 * Turns mouse and keyboard input into edits of a value that the subclass holds behind its hooks. A
 * press only arms the slider; enough movement makes it a drag, while a release without one may
 * open the text editor. Both ways announce editStart and then end in either editEnd or
 * editCancelled, so listeners can bracket a change. The regions used for painting and hit tests
 * are cached by updateRect.
 */
#include "oxslider.h"

#include "oxstyle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A press that moves less than this is a click, not a drag.
const int kSliderDragThreshold = 3;
} // namespace

OxSlider::OxSlider(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::SizeHorCursor);
}

OxSlider::~OxSlider() = default;

void OxSlider::setLabel(const QString& label)
{
    m_label = label;
    updateRect();
}

void OxSlider::setShowLabel(bool show)
{
    m_showLabel = show;
    updateRect();
}

void OxSlider::setTextVisible(bool visible)
{
    m_textVisible = visible;
    update();
}

void OxSlider::setTextEditable(bool editable)
{
    m_textEditable = editable;
}

void OxSlider::updateRect()
{
    // The order matters: the slider region starts where the label ends, the text region copies the
    // slider's and the edit region copies the text's. An override that uses an earlier region
    // relies on it being up to date.
    m_labelRect = calcLabelRect();
    m_sliderRect = calcSliderRect();
    m_textRect = calcTextRect();
    m_editRect = calcEditRect();
    updateGeometry();
    update();
}

QSize OxSlider::sizeHint() const
{
    return calcMinSize() + QSize(60, 0);
}

QSize OxSlider::minimumSizeHint() const
{
    return calcMinSize();
}

QSize OxSlider::calcMinSize() const
{
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    const int labelWidth = m_showLabel ? fontMetrics().horizontalAdvance(m_label) + margin : 0;
    return QSize(labelWidth + 40, OxStyle::customMetric(OxStyle::RowHeightMetric));
}

QRect OxSlider::calcLabelRect() const
{
    if (!m_showLabel)
        return QRect();
    const int margin = OxStyle::customMetric(OxStyle::MarginMetric);
    return QRect(0, 0, fontMetrics().horizontalAdvance(m_label) + margin, height());
}

QRect OxSlider::calcSliderRect() const
{
    // QRect::right() is the last pixel inside, so a label 34 wide ends at 33 and the track starts
    // at 34. The width stops at 0 when the label is wider than the widget.
    const int left = m_labelRect.isValid() ? m_labelRect.right() + 1 : 0;
    return QRect(left, 0, qMax(0, width() - left), height());
}

QRect OxSlider::calcTextRect() const
{
    return m_sliderRect;
}

QRect OxSlider::calcEditRect() const
{
    return m_textRect;
}

void OxSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_labelRect.isValid())
        painter.drawText(m_labelRect, Qt::AlignLeft | Qt::AlignVCenter, m_label);
    const QRect track = m_sliderRect.adjusted(0, 1, -1, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(palette().base());
    painter.drawRect(track);
    const double fraction = valueFraction();
    if (fraction >= 0.0) {
        // Keeps the fill inside the outline. A region 101 wide gives a track of 100 with 99 pixels
        // between its borders, so a fraction of 0.5 fills int(49.5) = 49 pixels.
        QRect filled = track.adjusted(1, 1, 0, 0);
        filled.setWidth(int(qBound(0.0, fraction, 1.0) * (track.width() - 1)));
        painter.fillRect(filled, palette().color(isEnabled() ? QPalette::Highlight : QPalette::Mid).lighter(130));
    }
    if (m_textVisible && !m_editor) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(m_textRect, Qt::AlignCenter, valueText());
    }
}

void OxSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateRect();
}

void OxSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_sliderRect.contains(event->pos()))
        return;
    m_pressed = true;
    m_dragging = false;
    m_pressX = event->pos().x();
}

void OxSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // Measured from the press, not from the previous move, so dragBy gets the total offset.
    // Pressed at 50, a move to 52 is still a click; 53 starts the drag with dragBy(3), and later
    // offsets may shrink to 0 or go negative.
    const int pixels = event->pos().x() - m_pressX;
    if (!m_dragging) {
        if (qAbs(pixels) < kSliderDragThreshold)
            return;
        m_dragging = true;
        beginDrag();
        emit editStart();
    }
    dragBy(pixels);
    update();
}

void OxSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        emit editEnd();
    } else if (m_textEditable && m_textVisible && m_editRect.contains(event->pos())) {
        openEditor();
    }
}

void OxSlider::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_dragging) {
        // Dropping the press as well makes the moves and the release that follow do nothing, so no
        // editEnd comes after the cancel.
        m_pressed = m_dragging = false;
        cancelDrag();
        emit editCancelled();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OxSlider::openEditor()
{
    m_editor = new QLineEdit(valueText(), this);
    m_editor->setGeometry(m_editRect);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
    connect(m_editor, &QLineEdit::editingFinished, this, &OxSlider::finishTextEdit);
    update();
}

void OxSlider::finishTextEdit()
{
    if (!m_editor)
        return;
    // The pointer is cleared first, because the editor can report editingFinished again when it
    // loses focus; the second call then returns above. Deletion is deferred since this slot runs
    // inside the editor's own signal.
    QLineEdit* editor = std::exchange(m_editor, nullptr);
    const QString text = editor->text();
    editor->deleteLater();
    emit editStart();
    if (setValueFromText(text))
        emit editEnd();
    else
        emit editCancelled();
    update();
}
