/*
 * Renders one thumbnail through the viewport, changing the scene only for that render.
 * renderThumbnail() keeps the handler on the stack; beginRender() ends a running preview, takes
 * the undo hold and saves the camera, beginFrame() starts the control's preview, passData() copies
 * the pixels, and finishFrame() hands over the image and reverts. cancelChanges() is called from
 * finishFrame() and from the destructor, and a set undoHold marks that there is still something to
 * revert.
 */
#include "oxezimagerenderhandler.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxcamera.h"
#include "oxezicongridwgt.h"
#include "oxezpropertiescontrol.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxrenderdata.h"
#include "oxscene.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxverify.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

OxEzImageRenderHandler::OxEzImageRenderHandler(Ox3DViewport* viewport, OxEzPropertiesControl* control, const QSize& size,
                                               int time)
    : OxImageRenderHandler(size, time, QString()), viewport(viewport), control(control), image(size, QImage::Format_ARGB32)
{
    // A new QImage has undefined pixels; this makes them transparent until passData() writes the
    // picture.
    image.fill(0);
}

OxEzImageRenderHandler::~OxEzImageRenderHandler()
{
    // A render that stopped before its frame ended still leaves the scene as it was.
    cancelChanges();
}

bool OxEzImageRenderHandler::renderThumbnail(OxEzPropertiesControl* control)
{
    const OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    if (!window) {
        oxReportProgrammingError(
            __FILE__, __LINE__,
            QStringLiteral("Interface unavailable in OxEzPropertiesPage::makeImageTimeout(), cannot generate image."));
        return false;
    }
    const OxViewportMgr* viewports = window->getViewportMgr();
    const OxViewport* active = viewports ? viewports->getActiveViewport() : nullptr;
    Ox3DViewport* viewport = active ? active->get3DViewport() : nullptr;
    if (!viewport || !viewport->canRenderHardware()) {
        oxReportProgrammingError(__FILE__, __LINE__,
                                 QStringLiteral("Active viewport is not hardware renderable, cannot generate image."));
        return false;
    }
    OxEzImageRenderHandler handler(viewport, control, control->getImageSize(), oxScene ? oxScene->getTime() : 0);
    handler.setBackColor(viewport->getBackground());
    return viewport->renderHardware(&handler);
}

void OxEzImageRenderHandler::beginRender()
{
    interrupted = nullptr;
    const OxEzIconGridWgt* grid = control->getGrid();
    // Another thumbnail's preview must not show in this picture. It is cancelled before the undo
    // hold is taken and remembered, so that finishFrame() can bring it back; the search ends at
    // the first one found.
    for (OxEzPropertiesControl* other : grid ? grid->getControls() : QList<OxEzPropertiesControl*>()) {
        if (other->isPreviewing()) {
            interrupted = other;
            other->cancelPreview();
            break;
        }
    }
    // This only reports an edit that is still open; the render goes on.
    if (oxUndoStack->canPushItems())
        oxReportProgrammingError(__FILE__, __LINE__, QStringLiteral("### canPushItems"));
    undoHold = std::make_unique<OxUndoStackHold>();
    // Both cameras are read before frameCamera() changes the view, as cancelChanges() needs the
    // earlier state.
    savedCamera = viewport->getCamera();
    savedBoundCamera = viewport->getBoundCamera();
    viewport->frameCamera();
}

void OxEzImageRenderHandler::finishRender() {}

void OxEzImageRenderHandler::beginFrame(int frame)
{
    OxImageRenderHandler::beginFrame(frame);
    control->startPreview();
}

void OxEzImageRenderHandler::passData(const OxRenderData& data)
{
    data.copyToImage(image, 0, 0);
}

void OxEzImageRenderHandler::finishFrame()
{
    control->cancelPreview();
    control->setImage(image);
    // The handler is left with a null image, so it serves a single frame.
    image = QImage();
    // The revert comes before the interrupted preview restarts below, whose changes would
    // otherwise fall within the hold being cancelled.
    cancelChanges();
    // The mouse still resting on the interrupted thumbnail (not on its name,
    // where the slider shows) brings its preview back.
    if (interrupted && interrupted->underMouse() && interrupted->getSlider()->isHidden())
        interrupted->startPreview();
    interrupted = nullptr;
}

void OxEzImageRenderHandler::cancelChanges()
{
    if (!undoHold)
        return;
    // This applies when a render stops between beginFrame() and finishFrame(), which otherwise has
    // ended the preview already.
    if (control->isPreviewing())
        control->cancelPreview();
    undoHold->cancel();
    undoHold.reset();
    // The guarded pointer is null if no camera was bound or if it has been deleted since; the
    // saved view camera is used then.
    if (savedBoundCamera)
        viewport->setCamera(savedBoundCamera.data());
    else
        viewport->setCamera(savedCamera);
}
