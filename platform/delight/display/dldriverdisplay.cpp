/*
 * Loads a display driver module, resolves its three entry points and hands it the image
 * description. The handle the module returns is kept and passed back with each bucket and with the
 * final close. Driver calls report success as 0, which is turned into true here.
 */
#include "dldriverdisplay.h"

#include <QLibrary>

std::unique_ptr<DlDisplay> DlDriverDisplay::open(const std::string& path, const DlDisplayRequest& request,
                                                 const DlFrameInfo& frame, std::string* error)
{
    // Modules stay loaded: a driver may keep threads or callbacks alive.
    QLibrary library(QString::fromStdString(path));
    if (!library.load()) {
        *error = "cannot load display driver \"" + path + "\": " + library.errorString().toStdString();
        return nullptr;
    }
    auto openFunc = reinterpret_cast<DlDriverOpenFunc>(library.resolve(DL_DRIVER_OPEN));
    auto bucketFunc = reinterpret_cast<DlDriverBucketFunc>(library.resolve(DL_DRIVER_BUCKET));
    auto closeFunc = reinterpret_cast<DlDriverCloseFunc>(library.resolve(DL_DRIVER_CLOSE));
    // All three functions are required before any is called, so a module lacking one is refused
    // before it holds an image.
    if (!openFunc || !bucketFunc || !closeFunc) {
        *error = "\"" + path + "\" is not a display driver";
        return nullptr;
    }
    DlDriverFrame info;
    // The name, mode and params pointers borrow from the request, and info itself ends with this
    // function, so a driver has to copy what it needs after its open call.
    info.name = request.name.c_str();
    info.mode = request.mode.c_str();
    info.width = frame.width;
    info.height = frame.height;
    info.originX = frame.originX;
    info.originY = frame.originY;
    info.fullWidth = frame.fullWidth;
    info.fullHeight = frame.fullHeight;
    // The matrix is flattened row by row: element 6 comes from m[1][2].
    for (int i = 0; i < 16; ++i)
        info.worldToCamera[i] = frame.worldToCamera.m[i / 4][i % 4];
    info.perspective = frame.perspective ? 1 : 0;
    info.tanHalfFov = frame.tanHalfFov;
    std::copy(frame.screen, frame.screen + 4, info.screen);
    info.params = &request.params;
    // Zero filled, so a driver that fails without writing a message is noticed and gets the
    // general text below.
    char message[512] = {};
    void* handle = openFunc(&info, message, sizeof message);
    if (!handle) {
        *error = message[0] ? message : "the display driver refused the image";
        return nullptr;
    }
    auto display = std::make_unique<DlDriverDisplay>();
    display->m_handle = handle;
    display->m_bucket = bucketFunc;
    display->m_close = closeFunc;
    return display;
}

bool DlDriverDisplay::writeBucket(int x, int y, int w, int h, const float* rgba, const float* depth)
{
    return m_bucket(m_handle, x, y, w, h, rgba, depth) == 0;
}

bool DlDriverDisplay::close(std::string* error)
{
    char message[512] = {};
    const bool ok = m_close(m_handle, message, sizeof message) == 0;
    // The driver has freed the handle, whether or not closing succeeded.
    m_handle = nullptr;
    if (!ok)
        *error = message;
    return ok;
}
