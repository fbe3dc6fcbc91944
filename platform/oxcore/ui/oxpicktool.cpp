/*
 * Turns viewport input into selection changes: a left press, plain or with Ctrl, goes to the
 * viewport's selectAt, while a click on empty space and Esc both end in clearSelection on the
 * global scene.
 */
#include "oxpicktool.h"

#include "ox3dviewport.h"
#include "oxscene.h"

#include <QKeyEvent>
#include <QMouseEvent>

OxPickTool::OxPickTool(const QString& name, QObject* parent) : OxViewTool(name, parent) {}

bool OxPickTool::mousePress(Ox3DViewport* viewport, QMouseEvent* event)
{
    if (!viewport || event->button() != Qt::LeftButton)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The flags are compared whole, so Ctrl+Shift matches neither value and is refused.
    if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)
        return false;
    return viewport->selectAt(event->pos(), modifiers == Qt::ControlModifier);
}

void OxPickTool::clickOnEmpty(Ox3DViewport*, QMouseEvent*)
{
    clearSelection();
}

bool OxPickTool::keyPress(Ox3DViewport*, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier || !oxScene)
        return false;
    clearSelection();
    return true;
}

void OxPickTool::clearSelection()
{
    if (oxScene)
        oxScene->selectOnly(nullptr);
}

bool OxPickTool::mouseDoubleClick(Ox3DViewport* viewport, QMouseEvent* event)
{
    // Qt reports the second press of a quick pair as a double click; forwarding it keeps that
    // press selecting.
    return mousePress(viewport, event);
}

QString OxPickTool::whatsThisText() const
{
    return tr("<b>Select</b><p>Click an item in the viewport to select it.</p>");
}
