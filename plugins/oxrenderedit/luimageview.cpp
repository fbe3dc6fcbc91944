#include "luimageview.h"

LuImageView::LuImageView(QWidget* parent, const QString& name) : QGraphicsView(parent)
{
    setObjectName(name);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void LuImageView::setZoom(float factor)
{
    setTransform(QTransform::fromScale(factor, factor));
}

void LuImageView::mousePressEvent(QMouseEvent* event)
{
    m_pan.press(event);
}

void LuImageView::mouseReleaseEvent(QMouseEvent*)
{
    m_pan.release();
}

void LuImageView::mouseMoveEvent(QMouseEvent* event)
{
    m_pan.move(event, this);
}
