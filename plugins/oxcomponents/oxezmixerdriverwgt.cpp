/*
 * Draws the driver handle and passes the base class's drag hooks on to the driver. A press opens
 * the drag, each move sets the driver's position, and the release closes it. The driver is held
 * weakly, so the hooks skip it once it is gone.
 */
#include "oxezmixerdriverwgt.h"

#include "oxezmixerdriver.h"

#include <QPainter>

OxEzMixerDriverWgt::OxEzMixerDriverWgt(QWidget* page, OxEzMixerDriver* driver) : OxEzMixerDragWgt(page), m_driver(driver)
{
    setObjectName(QStringLiteral("ShapeMixerDragger"));
    setFixedSize(30, 30);
    moveCentreTo(driver->getPosition());
}

OxEzMixerDriver* OxEzMixerDriverWgt::getDriver() const
{
    return m_driver.data();
}

void OxEzMixerDriverWgt::pressed()
{
    if (m_driver)
        m_driver->beginDrag();
}

void OxEzMixerDriverWgt::draggedTo(const QPoint& centre)
{
    if (m_driver)
        m_driver->setPosition(centre.x(), centre.y());
}

void OxEzMixerDriverWgt::released()
{
    if (m_driver)
        m_driver->endDrag();
    // The base class has already cleared the pressed flag, so this repaint brings back full
    // opacity.
    update();
}

void OxEzMixerDriverWgt::enterEvent(QEvent*)
{
    m_hovered = true;
    update();
}

void OxEzMixerDriverWgt::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

void OxEzMixerDriverWgt::paintEvent(QPaintEvent*)
{
    const int alpha = isPressed() ? 128 : 255;
    QColor fill = palette().color(QPalette::Mid);
    QColor pen = palette().color(QPalette::Highlight);
    fill.setAlpha(alpha);
    pen.setAlpha(alpha);
    const int w = width();
    const int h = height();
    const int cx = w / 2;
    const int cy = h / 2;
    QPainter painter(this);
    // At 30 x 30 the outline runs from pixel 5 to 24 both ways, leaving a 5 pixel margin for the
    // arrows, whose bases lie on its edges.
    const QRect square(5, 5, w - 11, h - 11);
    if (m_hovered)
        painter.fillRect(square, fill);
    painter.setPen(pen);
    painter.drawRect(square);
    painter.setBrush(QBrush(pen));
    const QPolygon arrows[] = {QPolygon({QPoint(cx, 0), QPoint(cx - 5, 5), QPoint(cx + 5, 5)}),
                               QPolygon({QPoint(cx, h - 1), QPoint(cx - 5, h - 6), QPoint(cx + 5, h - 6)}),
                               QPolygon({QPoint(0, cy), QPoint(5, cy - 5), QPoint(5, cy + 5)}),
                               QPolygon({QPoint(w - 1, cy), QPoint(w - 6, cy + 5), QPoint(w - 6, cy - 5)})};
    for (const QPolygon& arrow : arrows)
        painter.drawPolygon(arrow, Qt::OddEvenFill);
}
