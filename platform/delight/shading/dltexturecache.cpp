#include "dltexturecache.h"

#include "dlbilinear.h"

#include <QFile>
#include <QString>

#include <tiffio.h>

#include <map>
#include <mutex>
#include <shared_mutex>

namespace {
std::shared_mutex textureMutex;

// TIFF files (our texture files among them) are read with libtiff, so they do
// not depend on which Qt image plug-ins are installed.
QImage readTiff(const std::string& path)
{
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif)
        return QImage();
    uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    QImage image;
    if (w > 0 && h > 0 && w <= 65536 && h <= 65536) {
        image = QImage(int(w), int(h), QImage::Format_RGBA8888);
        if (!TIFFReadRGBAImageOriented(tif, w, h, reinterpret_cast<uint32_t*>(image.bits()), ORIENTATION_TOPLEFT, 0))
            image = QImage();
    }
    TIFFClose(tif);
    return image;
}

bool isTiff(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4);
}

// Each kind of cached thing lives in its own table under the path it came from.
template <typename T> std::map<std::string, std::shared_ptr<const T>>& table()
{
    static std::map<std::string, std::shared_ptr<const T>> entries;
    return entries;
}

// The entry under path, made by make() on first use. Shading threads look textures up all
// the time; only a first load writes. make() runs without the lock held, as it may load
// other entries.
template <typename T, typename Make> std::shared_ptr<const T> cached(const std::string& path, const Make& make)
{
    {
        std::shared_lock<std::shared_mutex> lock(textureMutex);
        const auto it = table<T>().find(path);
        if (it != table<T>().end())
            return it->second;
    }
    std::shared_ptr<const T> made = make();
    std::unique_lock<std::shared_mutex> lock(textureMutex);
    return table<T>().emplace(path, std::move(made)).first->second;
}
} // namespace

std::shared_ptr<const QImage> DlTextureCache::get(const std::string& path)
{
    return cached<QImage>(path, [&]() -> std::shared_ptr<const QImage> {
        const QImage image = isTiff(path) ? readTiff(path) : QImage(QString::fromStdString(path));
        if (image.isNull())
            return nullptr;
        return std::make_shared<const QImage>(image.convertToFormat(QImage::Format_RGBA8888));
    });
}

std::shared_ptr<const DlMipPyramid> DlTextureCache::pyramid(const std::string& path)
{
    return cached<DlMipPyramid>(path, [&]() -> std::shared_ptr<const DlMipPyramid> {
        const auto image = get(path);
        return image ? std::make_shared<const DlMipPyramid>(*image) : nullptr;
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
