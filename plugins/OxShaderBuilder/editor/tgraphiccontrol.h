#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A painted control: every paint event goes through the one overridable
// paint operation, with the event's rectangle.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Paints the rectangle (x, y, width, height) of the widget; the default
    // fills exactly that rectangle with the control's colour.
    virtual void paint(QPainter* painter, int x, int y, int width, int height);

    QColor color;

protected:
    void paintEvent(QPaintEvent* event) override;
};
