/*
 * Draws a draggable bar and turns mouse input into signals. A left press decides between dragging
 * and pressing the handle, and that choice holds until release. The bar never moves itself;
 * whoever receives moved() has to place it.
 */
#include "oxdividerbar.h"

#include "oxstyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
const int kToggleLength = 40;
}

OxDividerBar::OxDividerBar(QWidget* parent, Qt::Orientation orientation, const QString& name, BarStyle style)
    : QWidget(parent), m_orientation(orientation), m_style(style)
{
    setObjectName(name);
    const int thickness = OxStyle::customMetric(OxStyle::DividerMetric);
    if (orientation == Qt::Horizontal) {
        setFixedWidth(thickness);
        setCursor(Qt::SplitHCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(thickness);
        setCursor(Qt::SplitVCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void OxDividerBar::enableToggleBar(bool enable)
{
    m_toggleEnabled = enable;
    update();
}

QRect OxDividerBar::toggleRect() const
{
    if (!m_toggleEnabled)
        return QRect();
    // Centres the handle: a bar 200 high gets it from y = 80, 40 pixels long.
    if (m_orientation == Qt::Horizontal)
        return QRect(0, (height() - kToggleLength) / 2, width(), kToggleLength);
    return QRect((width() - kToggleLength) / 2, 0, kToggleLength, height());
}

QSize OxDividerBar::sizeHint() const
{
    const int thickness = OxStyle::customMetric(OxStyle::DividerMetric);
    return m_orientation == Qt::Horizontal ? QSize(thickness, 100) : QSize(100, thickness);
}

int OxDividerBar::along(const QPoint& point) const
{
    return m_orientation == Qt::Horizontal ? point.x() : point.y();
}

void OxDividerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (m_style == RaisedBar) {
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    } else if (m_style == SunkenBar) {
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    } else
        painter.fillRect(rect(), palette().window());
    if (m_toggleEnabled)
        painter.fillRect(toggleRect().adjusted(1, 1, -1, -1), palette().dark());
}

void OxDividerBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With the toggle bar off the rectangle is empty and contains no point, so any left press
    // starts a drag.
    m_pressedOnToggle = toggleRect().contains(event->pos());
    m_dragging = !m_pressedOnToggle;
    m_grabOffset = along(event->pos());
}

void OxDividerBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Parent coordinates stay steady while the bar moves under the pointer. For a bar at x = 300
    // grabbed at 2, a pointer at local 12 is 312 in the parent, and 310 is emitted.
    const QPoint inParent = mapToParent(event->pos());
    emit moved(along(inParent) - m_grabOffset);
}

void OxDividerBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Both press and release must fall on the handle, so sliding off it cancels the click.
    if (m_pressedOnToggle && toggleRect().contains(event->pos()))
        emit toggleBarActivated();
    m_pressedOnToggle = false;
    m_dragging = false;
}
