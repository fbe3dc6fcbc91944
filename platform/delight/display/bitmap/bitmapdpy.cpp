// The "bitmap.dpy" display driver: hands every finished bucket as 8-bit RGBA
// to the function given as the display parameter "function", together with
// the display parameter "userdata" (null when the display declares none).

#include "dldriver.h"
#include "dlimagefiledisplay.h"

#include <cstdio>
#include <vector>

namespace {

using BucketFunction = bool (*)(int x, int y, int w, int h, const unsigned char* rgba, void* userdata);

struct BitmapImage {
    BucketFunction function;
    void* userdata;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void* dlDriverOpen(const DlDriverFrame* frame, char* error, int errorSize)
{
    auto function = reinterpret_cast<BucketFunction>(frame->params ? frame->params->getPointer("function") : nullptr);
    if (!function) {
        std::snprintf(error, size_t(errorSize), "bitmap.dpy needs the display parameter \"function\"");
        return nullptr;
    }
    return new BitmapImage{function, frame->params->getPointer("userdata")};
}

extern "C" __attribute__((visibility("default"))) int dlDriverBucket(void* handle, int x, int y, int w, int h, const float* rgba,
                                                                     const float*)
{
    const auto* image = static_cast<BitmapImage*>(handle);
    std::vector<unsigned char> bytes(size_t(w) * h * 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = DlImageFileDisplay::toByte(rgba[i]);
    image->function(x, y, w, h, bytes.data(), image->userdata);
    return 0;
}

extern "C" __attribute__((visibility("default"))) int dlDriverClose(void* handle, char*, int)
{
    delete static_cast<BitmapImage*>(handle);
    return 0;
}
