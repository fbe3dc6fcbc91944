#pragma once

#include "dlparamlist.h"

// The interface between the renderer and display driver modules such as
// bitmap.dpy and dsm.dpy. A module exports the three functions below with C
// linkage; the renderer loads it by path and calls them for one image.

struct DlDriverFrame {
    const char* name;          // the image name given to RiDisplay
    const char* mode;          // "rgba", "rgb", "z" ...
    int width, height;         // crop window size
    int originX, originY;      // crop window place in the full frame
    int fullWidth, fullHeight; // full frame size
    float worldToCamera[16];
    int perspective;
    float tanHalfFov;
    float screen[4];
    const DlParamList* params; // the display's parameters, e.g. "function"
};

extern "C" {
// Returns a handle, or null with a message in error.
typedef void* (*DlDriverOpenFunc)(const DlDriverFrame* frame, char* error, int errorSize);
// rgba: four floats per pixel; depth: one float per pixel. Returns 0 to go on.
typedef int (*DlDriverBucketFunc)(void* handle, int x, int y, int w, int h, const float* rgba, const float* depth);
// Finishes the image and frees the handle; 0 on success.
typedef int (*DlDriverCloseFunc)(void* handle, char* error, int errorSize);
}

#define DL_DRIVER_OPEN "dlDriverOpen"
#define DL_DRIVER_BUCKET "dlDriverBucket"
#define DL_DRIVER_CLOSE "dlDriverClose"
