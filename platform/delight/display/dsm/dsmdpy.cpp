// The "dsm.dpy" display driver: writes the depth seen from a light as a
// shadow map file that the light shaders read back.

#include "dldriver.h"
#include "dlshadowmap.h"

#include <cstdio>
#include <string>
#include <utility>

extern "C" __attribute__((visibility("default"))) void* dlDriverOpen(const DlDriverFrame* frame, char* error, int errorSize)
{
    if (!frame->name || !*frame->name) {
        std::snprintf(error, size_t(errorSize), "dsm.dpy needs a file name");
        return nullptr;
    }
    auto* map = new DlShadowMap;
    map->width = frame->width;
    map->height = frame->height;
    map->worldToCamera = DlMatrix::fromArray(frame->worldToCamera);
    map->perspective = frame->perspective != 0;
    map->tanHalfFov = frame->tanHalfFov;
    // The map covers the crop window's part of the screen.
    const float sx = (frame->screen[1] - frame->screen[0]) / frame->fullWidth;
    const float sy = (frame->screen[3] - frame->screen[2]) / frame->fullHeight;
    map->screen[0] = frame->screen[0] + sx * frame->originX;
    map->screen[1] = map->screen[0] + sx * frame->width;
    map->screen[3] = frame->screen[3] - sy * frame->originY;
    map->screen[2] = map->screen[3] - sy * frame->height;
    map->depth.assign(size_t(frame->width) * frame->height, 1e30f);
    return new std::pair<DlShadowMap*, std::string>(map, frame->name);
}

extern "C" __attribute__((visibility("default"))) int dlDriverBucket(void* handle, int x, int y, int w, int h, const float*,
                                                                     const float* depth)
{
    DlShadowMap* map = static_cast<std::pair<DlShadowMap*, std::string>*>(handle)->first;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            map->depth[size_t(y + j) * map->width + x + i] = depth[size_t(j) * w + i];
    return 0;
}

extern "C" __attribute__((visibility("default"))) int dlDriverClose(void* handle, char* error, int errorSize)
{
    auto* image = static_cast<std::pair<DlShadowMap*, std::string>*>(handle);
    std::string message;
    const bool ok = image->first->write(image->second, &message);
    if (!ok)
        std::snprintf(error, size_t(errorSize), "cannot write shadow map \"%s\": %s", image->second.c_str(), message.c_str());
    delete image->first;
    delete image;
    return ok ? 0 : 1;
}
