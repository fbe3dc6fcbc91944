/*
 * Sets up dragging, cursor and zoom for a scene view.
 */
#include "luimageview.h"

#include "ludragpan.h"

LuImageView::LuImageView(QWidget* parent, const QString& name) : QGraphicsView(parent)
{
    setObjectName(name);
    new LuDragPan(this);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void LuImageView::setZoom(float factor)
{
    // Replaces the transform, so zooms don't multiply: 2 and then 3 gives 3.
    setTransform(QTransform::fromScale(factor, factor));
}
