/*
 * Turns mouse drags on a viewport into scroll bar movements. The event filter passes presses,
 * moves and releases to the handlers and consumes them, so the viewport does not see them; other
 * events go on as usual.
 */
#include "ludragpan.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

LuDragPan::LuDragPan(QAbstractScrollArea* area) : QObject(area), m_area(area)
{
    area->viewport()->installEventFilter(this);
}

bool LuDragPan::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // A double click presses again, as a widget's default handling does.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release();
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void LuDragPan::press(const QMouseEvent* event)
{
    m_dragLastX = event->globalX();
    m_dragLastY = event->globalY();
    m_dragging = true;
}

void LuDragPan::release()
{
    m_dragLastX = 0;
    m_dragLastY = 0;
    m_dragging = false;
}

void LuDragPan::move(const QMouseEvent* event)
{
    // A move without a press scrolls nothing, though the filter still consumes it.
    if (!m_dragging)
        return;
    QScrollBar* horizontal = m_area->horizontalScrollBar();
    QScrollBar* vertical = m_area->verticalScrollBar();
    // Dragging left from 200 to 190 raises the value by 10, which shifts the content left with the
    // mouse. Storing the position afterwards makes each step relative to the last.
    horizontal->setValue(horizontal->value() + m_dragLastX - event->globalX());
    vertical->setValue(vertical->value() + m_dragLastY - event->globalY());
    m_dragLastX = event->globalX();
    m_dragLastY = event->globalY();
}
