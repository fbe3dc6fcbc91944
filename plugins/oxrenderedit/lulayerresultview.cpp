/*
 * Gives a scroll area its drag panning and its hand cursor.
 */
#include "lulayerresultview.h"

#include "ludragpan.h"

LuLayerResultView::LuLayerResultView(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    setObjectName(name);
    new LuDragPan(this);
    setCursor(Qt::PointingHandCursor);
}
