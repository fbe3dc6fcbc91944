#include "oxpicktool.h"

#include "ox3dviewport.h"

#include <QMouseEvent>

OxPickTool::OxPickTool(const QString& name, QObject* parent) : OxViewTool(name, parent) {}

bool OxPickTool::mousePress(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (!viewport || event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return false;
    return viewport->selectAt(event->pos());
}

bool OxPickTool::mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event)
{
    return mousePress(viewport, event);
}

QString OxPickTool::whatsThisText() const
{
    return tr("<b>Select</b><p>Click an item in the viewport to select it.</p>");
}
