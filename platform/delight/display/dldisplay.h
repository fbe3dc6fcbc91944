#pragma once

#include "dlmath.h"
#include "dloptions.h"

#include <memory>
#include <string>

// What a display learns about the image it receives: the crop window's
// size and place in the full frame, and the camera that took it.
struct DlFrameInfo {
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    int fullWidth = 0, fullHeight = 0;
    DlMatrix worldToCamera;
    bool perspective = true;
    float tanHalfFov = 1;
    float screen[4] = {-1, 1, -1, 1};
};

// Receives the finished buckets of one image. Buckets arrive from renderer
// threads, one call at a time, with coordinates relative to the crop window.
class DlDisplay {
public:
    virtual ~DlDisplay() = default;
    // Opens the display a RiDisplay request names: "tiff", "file" and "png"
    // write image files, "zfile" and "shadow" depth maps, "framebuffer" (no
    // window can be shown) the file framebufferFile names; any other type is
    // the path of a display driver module.
    static std::unique_ptr<DlDisplay> open(const DlDisplayRequest& request, const DlFrameInfo& frame, std::string* error);
    // False for a type this renderer has no display for.
    static bool supports(const std::string& type);
    // The image file a framebuffer display writes: its name without a leading
    // '+', a TIFF file unless the name ends in ".png" or ".tif(f)".
    static std::string framebufferFile(const std::string& name);
    // The file a request's display writes, made absolute so that two names of
    // one file compare equal; empty for a display driver.
    static std::string writtenFile(const DlDisplayRequest& request);
    // rgba: four floats per pixel, premultiplied, exposure applied; depth: one per pixel.
    virtual bool writeBucket(int x, int y, int w, int h, const float* rgba, const float* depth) = 0;
    virtual bool close(std::string* error) = 0;
};
