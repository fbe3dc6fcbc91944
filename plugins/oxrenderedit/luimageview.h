#pragma once

#include "ludragpan.h"

#include <QGraphicsView>

// A scene view panned by dragging, zoomed through its transform.
class LuImageView : public QGraphicsView {
    Q_OBJECT
public:
    explicit LuImageView(QWidget* parent = nullptr, const QString& name = QString());

    void setZoom(float factor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    LuDragPan m_pan;
};
