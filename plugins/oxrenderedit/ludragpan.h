#pragma once

class QAbstractScrollArea;
class QMouseEvent;

// Panning of a scroll area by dragging: the content follows the mouse.
// Global positions keep the scrolling from feeding back into the next step.
class LuDragPan {
public:
    void press(const QMouseEvent* event);
    void release();
    void move(const QMouseEvent* event, QAbstractScrollArea* area);

    bool isDragging() const { return m_dragging; }

private:
    int m_dragLastX = 0;
    int m_dragLastY = 0;
    bool m_dragging = false;
};
