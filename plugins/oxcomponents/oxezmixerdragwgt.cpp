/*
 * Turns mouse events into moves of the widget inside its parent. A press records the widget and
 * cursor positions, and each move is worked out from that pair. Virtual hooks report the press,
 * the new centre and the release to the subclass.
 */
#include "oxezmixerdragwgt.h"

#include <QMouseEvent>

OxEzMixerDragWgt::OxEzMixerDragWgt(QWidget* page) : QWidget(page) {}

void OxEzMixerDragWgt::moveCentreTo(const QPoint& centre)
{
    move(centre - QPoint(width() / 2, height() / 2));
}

QPoint OxEzMixerDragWgt::centre() const
{
    return pos() + QPoint(width() / 2, height() / 2);
}

void OxEzMixerDragWgt::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_pressPos = pos();
    m_pressCursor = event->globalPos();
    raise();
    pressed();
}

void OxEzMixerDragWgt::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !parentWidget())
        return;
    QPoint target = m_pressPos + (event->globalPos() - m_pressCursor);
    const QWidget* page = parentWidget();
    // On a page 210 wide, a widget 30 wide keeps x within 0 to 180; if wider than the page, it
    // stays at 0.
    target.setX(qMax(0, qMin(target.x(), page->width() - width())));
    target.setY(qMax(0, qMin(target.y(), page->height() - height())));
    if (target == pos())
        return;
    move(target);
    draggedTo(centre());
}

void OxEzMixerDragWgt::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    released();
}
