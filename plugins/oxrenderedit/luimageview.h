#pragma once

#include <QGraphicsView>

// A scene view panned by dragging, zoomed through its transform.
class LuImageView : public QGraphicsView {
    Q_OBJECT
public:
    explicit LuImageView(QWidget* parent = nullptr, const QString& name = QString());

    void setZoom(float factor);
};
