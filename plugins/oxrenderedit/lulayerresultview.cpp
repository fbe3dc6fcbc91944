#include "lulayerresultview.h"

LuLayerResultView::LuLayerResultView(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void LuLayerResultView::mousePressEvent(QMouseEvent* event)
{
    m_pan.press(event);
}

void LuLayerResultView::mouseReleaseEvent(QMouseEvent*)
{
    m_pan.release();
}

void LuLayerResultView::mouseMoveEvent(QMouseEvent* event)
{
    m_pan.move(event, this);
}
