#pragma once

#include "ludragpan.h"

#include <QScrollArea>

// The scroll view of the editor's results and comparison, panned by dragging.
class LuLayerResultView : public QScrollArea {
    Q_OBJECT
public:
    explicit LuLayerResultView(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    LuDragPan m_pan;
};
