#include "ludragpan.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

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

void LuDragPan::move(const QMouseEvent* event, QAbstractScrollArea* area)
{
    if (!m_dragging)
        return;
    QScrollBar* horizontal = area->horizontalScrollBar();
    QScrollBar* vertical = area->verticalScrollBar();
    horizontal->setValue(horizontal->value() + m_dragLastX - event->globalX());
    vertical->setValue(vertical->value() + m_dragLastY - event->globalY());
    m_dragLastX = event->globalX();
    m_dragLastY = event->globalY();
}
