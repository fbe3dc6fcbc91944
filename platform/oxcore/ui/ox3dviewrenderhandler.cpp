/*
 * Takes size and background from the viewport; a null viewport gives an empty size and sets no
 * background.
 */
#include "ox3dviewrenderhandler.h"

#include "ox3dviewport.h"

Ox3DViewRenderHandler::Ox3DViewRenderHandler(Ox3DViewport* viewport, int startTime, const QString& fileName)
    : OxImageRenderHandler(viewport ? viewport->size() : QSize(), startTime, fileName)
{
    if (viewport)
        setBackColor(viewport->getBackground());
}
