#include "dltexturecache.h"

#include "dlbilinear.h"
#include "dlcontext.h"
#include "tiffimagefile.h"

#include <QImageReader>
#include <QString>

#include <map>
#include <mutex>
#include <shared_mutex>

namespace {
std::shared_mutex textureMutex;

// One path's thing, made once however many threads ask for it at the same time.
template <typename T> struct Entry {
    std::once_flag made;
    std::shared_ptr<const T> value;
};

// Each kind of cached thing lives in its own table under the path it came from.
template <typename T> std::map<std::string, std::shared_ptr<Entry<T>>>& table()
{
    static std::map<std::string, std::shared_ptr<Entry<T>>> entries;
    return entries;
}

// The thing under path, made by make() on first use while the threads that ask for it
// meanwhile wait (a texture is read once, and what goes wrong is said once). Shading
// threads look textures up all the time; only a first lookup writes. make() runs without
// the table's lock held, as it may load other entries.
template <typename T, typename Make> std::shared_ptr<const T> cached(const std::string& path, const Make& make)
{
    std::shared_ptr<Entry<T>> entry;
    {
        std::shared_lock<std::shared_mutex> lock(textureMutex);
        const auto it = table<T>().find(path);
        if (it != table<T>().end())
            entry = it->second;
    }
    if (!entry) {
        std::unique_lock<std::shared_mutex> lock(textureMutex);
        entry = table<T>().emplace(path, std::make_shared<Entry<T>>()).first->second;
    }
    std::call_once(entry->made, [&] { entry->value = make(); });
    return entry->value;
}
} // namespace

std::shared_ptr<const QImage> DlTextureCache::get(const std::string& path)
{
    if (path.empty()) // a shader's way of naming no texture
        return nullptr;
    return cached<QImage>(path, [&]() -> std::shared_ptr<const QImage> {
        // TIFF files (our texture files among them) are read with libtiff, so they do not
        // depend on which Qt image plug-ins are installed. Their colours are looked up as
        // stored, premultiplied. A file that cannot be read is named once a frame, as the
        // cache is emptied before each.
        std::string error;
        QImage image;
        if (TiffImageFile::isTiff(path)) {
            if (TiffImageFile::read(path, image, error))
                image.reinterpretAsFormat(QImage::Format_RGBA8888);
        } else {
            QImageReader reader(QString::fromStdString(path));
            image = reader.read().convertToFormat(QImage::Format_RGBA8888);
            if (image.isNull())
                error = path + ": " + reader.errorString().toStdString();
        }
        if (image.isNull()) {
            DlContext::report(RIE_NOFILE, RIE_WARNING, "cannot read the texture " + error);
            return nullptr;
        }
        return std::make_shared<const QImage>(image);
    });
}

std::shared_ptr<const DlMipPyramid> DlTextureCache::pyramid(const std::string& path)
{
    return cached<DlMipPyramid>(path, [&]() -> std::shared_ptr<const DlMipPyramid> {
        // Texture files keep their mip levels; the levels of other images, and of files whose
        // stored levels are damaged, are built from the full-size image.
        std::vector<QImage> levels;
        std::string error;
        if (TiffImageFile::isTiff(path) && !TiffImageFile::readLevels(path, levels, error))
            DlContext::report(RIE_BADFILE, RIE_WARNING, error + "; the mip levels are rebuilt");
        if (levels.empty()) {
            const auto image = get(path);
            if (!image)
                return nullptr;
            levels = {*image};
        }
        return std::make_shared<const DlMipPyramid>(levels);
    });
}

void DlTextureCache::clear()
{
    std::unique_lock<std::shared_mutex> lock(textureMutex);
    table<QImage>().clear();
    table<DlMipPyramid>().clear();
}

DlVec3 DlTextureCache::lookup(const QImage& image, float s, float t)
{
    return dlBilinear(image.width(), image.height(), s, t, [&](int x, int y) {
        const uchar* p = image.constScanLine(y) + 4 * x;
        return DlVec3(p[0], p[1], p[2]) * (1.0f / 255.0f);
    });
}
