#pragma once

#include <QPoint>
#include <QWidget>

// A widget of a mixer page that the user moves by dragging it: the press
// raises it, moves follow the cursor and stop at the page's edges.
class OxEzMixerDragWgt : public QWidget {
    Q_OBJECT
public:
    explicit OxEzMixerDragWgt(QWidget* page);

    bool isPressed() const { return m_pressed; }
    // Places the widget so that its centre, as top-left + half the size, lies on `centre`.
    void moveCentreTo(const QPoint& centre);
    QPoint centre() const;

protected:
    // The widget was moved to a new position by the drag.
    virtual void draggedTo(const QPoint& centre) = 0;
    virtual void pressed() {}
    virtual void released() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPos;
    QPoint m_pressCursor;
};
