#pragma once

#include "dlmath.h"
#include "dlmippyramid.h"

#include <QImage>

#include <memory>
#include <string>

// Images used as textures, loaded once per path and shared by all threads.
class DlTextureCache {
public:
    // Null when the file cannot be read as an image.
    static std::shared_ptr<const QImage> get(const std::string& path);
    // The image's pyramid for filtered lookups, built on first use; null like get().
    static std::shared_ptr<const DlMipPyramid> pyramid(const std::string& path);
    static void clear();
    // Bilinear lookup with periodic wrapping; t runs down the image.
    static DlVec3 lookup(const QImage& image, float s, float t);
};
