/*
 * Routes paint events to the virtual paint, whose default fills the area with a colour read from
 * the palette once, at construction.
 */
#include "tgraphiccontrol.h"

#include <QPaintEvent>
#include <QPainter>

TGraphicControl::TGraphicControl(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), color(palette().color(QPalette::Window))
{
    if (name)
        setObjectName(QLatin1String(name));
    setFocusPolicy(Qt::ClickFocus);
}

void TGraphicControl::paint(QPainter* painter, int x, int y, int width, int height)
{
    painter->fillRect(x, y, width, height, color);
}

void TGraphicControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // This is the bounding rectangle, so separate damaged areas arrive as one call.
    const QRect area = event->rect();
    paint(&painter, area.x(), area.y(), area.width(), area.height());
}
