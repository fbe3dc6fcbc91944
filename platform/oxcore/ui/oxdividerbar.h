#pragma once

#include "oxcore_export.h"

#include <QWidget>

// A bar between two widgets that the user drags to share the room between
// them. `orientation` is how the two widgets sit: Qt::Horizontal side by
// side (the bar is upright and moves left and right), Qt::Vertical one above
// the other. With the toggle bar on, a click on the handle in the middle of
// the bar asks to fold one side away.
class OXCORE_EXPORT OxDividerBar : public QWidget {
    Q_OBJECT
public:
    // SunkenBar is the bar of the two-pane dividers.
    enum BarStyle { FlatBar, RaisedBar, SunkenBar };

    OxDividerBar(QWidget* parent, Qt::Orientation orientation, const QString& name = QString(), BarStyle style = RaisedBar);

    Qt::Orientation getOrientation() const { return m_orientation; }
    void enableToggleBar(bool enable);
    bool isToggleBarEnabled() const { return m_toggleEnabled; }
    // The handle's region, in the bar's coordinates.
    QRect toggleRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The bar was dragged; `position` is its new place along the orientation,
    // in the parent's coordinates.
    void moved(int position);
    void toggleBarActivated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int along(const QPoint& point) const;
    Qt::Orientation m_orientation;
    BarStyle m_style;
    bool m_toggleEnabled = false;
    bool m_dragging = false;
    bool m_pressedOnToggle = false;
    int m_grabOffset = 0;
};
