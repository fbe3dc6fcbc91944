#pragma once

#include "oximagerenderhandler.h"
#include "oxviewcamera.h"

#include <QImage>
#include <QPointer>
#include <memory>

class Ox3DViewport;
class OxCamera;
class OxEzPropertiesControl;
class OxUndoStackHold;

// Catches one hardware render of the active viewport into a thumbnail
// control's image, with the control's morph at full strength and the camera
// framed for the render. Both changes are undone before the handler goes and
// nothing reaches the undo stack.
class OxEzImageRenderHandler : public OxImageRenderHandler {
    Q_OBJECT
public:
    OxEzImageRenderHandler(Ox3DViewport* viewport, OxEzPropertiesControl* control, const QSize& size, int time);
    ~OxEzImageRenderHandler() override;

    void beginRender() override;
    void finishRender() override;
    void beginFrame(int frame) override;
    void finishFrame() override;
    void passData(const OxRenderData& data) override;

    // Renders the control's thumbnail through the active viewport. Without a
    // main window or a viewport that can render with the graphics hardware it
    // reports why and returns false.
    static bool renderThumbnail(OxEzPropertiesControl* control);

private:
    // Reverts the render's temporary changes (once).
    void cancelChanges();

    Ox3DViewport* viewport;
    OxEzPropertiesControl* control;
    OxEzPropertiesControl* interrupted = nullptr;
    QImage image;
    std::unique_ptr<OxUndoStackHold> undoHold;
    // The viewport's camera before framing; the framing is not an undoable
    // change, so it is put back by hand.
    OxViewCamera savedCamera;
    QPointer<OxCamera> savedBoundCamera;
};
