#pragma once

#include <QScopedPointer>
#include <QWidget>

// The bar at the top of a brick frame: dragging it moves the frame (never
// closer than 10 pixels to its parent's top-left corner), and a click in
// the close box at its right end asks to remove the brick.
class OxBrickTitleBar : public QWidget {
    Q_OBJECT
public:
    OxBrickTitleBar(QWidget* parent, const QString& name);
    ~OxBrickTitleBar() override;

Q_SIGNALS:
    void closeClicked();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Data;
    QScopedPointer<Data> d;
};
