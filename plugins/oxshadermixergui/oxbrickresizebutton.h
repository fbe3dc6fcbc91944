#pragma once

#include "oxstyledbutton.h"

// The handle at the bottom right of a brick frame: dragging it changes the
// frame's width. The first move of a drag only takes the starting point.
class OxBrickResizeButton : public OxStyledButton {
    Q_OBJECT
public:
    explicit OxBrickResizeButton(QWidget* parent);
    ~OxBrickResizeButton() override;

protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToStyle();

    int m_lastX = 0;
    bool m_rearm = true;
};
