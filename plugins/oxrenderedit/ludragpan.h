#pragma once

#include <QObject>

class QAbstractScrollArea;
class QMouseEvent;

// Panning of a scroll area by dragging: the content follows the mouse. It
// watches the area's viewport and takes its mouse presses, moves and
// releases. Global positions keep the scrolling from feeding back into the
// next step.
class LuDragPan : public QObject {
public:
    // Pans `area`, whose child it becomes.
    explicit LuDragPan(QAbstractScrollArea* area);

    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent* event);
    void release();
    void move(const QMouseEvent* event);

    QAbstractScrollArea* m_area;
    int m_dragLastX = 0;
    int m_dragLastY = 0;
    bool m_dragging = false;
};
