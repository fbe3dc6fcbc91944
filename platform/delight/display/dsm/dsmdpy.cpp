// The "dsm.dpy" display driver: writes the depth seen from a light as a
// shadow map file that the light shaders read back.

#include "dldepthmapdisplay.h"
#include "dldriver.h"

#include <algorithm>
#include <cstdio>
#include <string>

// C linkage and default visibility let the renderer find the function by its plain name. The
// handle returned is a heap object that dlDriverClose deletes.
extern "C" __attribute__((visibility("default"))) void* dlDriverOpen(const DlDriverFrame* frame, char* error, int errorSize)
{
    // Refused before anything is allocated, so a null return leaves nothing to close.
    if (!frame->name || !*frame->name) {
        std::snprintf(error, size_t(errorSize), "dsm.dpy needs a file name");
        return nullptr;
    }
    DlFrameInfo info;
    info.width = frame->width;
    info.height = frame->height;
    info.originX = frame->originX;
    info.originY = frame->originY;
    info.fullWidth = frame->fullWidth;
    info.fullHeight = frame->fullHeight;
    // Undoes the flattening done for the C interface, so the map gets the camera as a matrix
    // again.
    info.worldToCamera = DlMatrix::fromArray(frame->worldToCamera);
    info.perspective = frame->perspective != 0;
    info.tanHalfFov = frame->tanHalfFov;
    std::copy(frame->screen, frame->screen + 4, info.screen);
    return new DlDepthMapDisplay(frame->name, info);
}

extern "C" __attribute__((visibility("default"))) int dlDriverBucket(void* handle, int x, int y, int w, int h, const float* rgba,
                                                                     const float* depth)
{
    // The depth is copied during the call, so the caller may reuse its buffers afterwards.
    static_cast<DlDepthMapDisplay*>(handle)->writeBucket(x, y, w, h, rgba, depth);
    return 0;
}

extern "C" __attribute__((visibility("default"))) int dlDriverClose(void* handle, char* error, int errorSize)
{
    auto* display = static_cast<DlDepthMapDisplay*>(handle);
    std::string message;
    const bool ok = display->close(&message);
    // The text is cut to errorSize, terminator included.
    if (!ok)
        std::snprintf(error, size_t(errorSize), "%s", message.c_str());
    // Deleted on failure too, so the handle must not be used after this call, whatever it returns.
    delete display;
    return ok ? 0 : 1;
}
