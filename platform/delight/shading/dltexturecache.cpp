#include "dltexturecache.h"

#include <QFile>
#include <QString>

#include <tiffio.h>

#include <cmath>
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
std::map<std::string, std::shared_ptr<const QImage>>& textureTable()
{
    static std::map<std::string, std::shared_ptr<const QImage>> table;
    return table;
}
} // namespace

std::shared_ptr<const QImage> DlTextureCache::get(const std::string& path)
{
    {
        // Shading threads look textures up all the time; only a first load writes.
        std::shared_lock<std::shared_mutex> lock(textureMutex);
        const auto it = textureTable().find(path);
        if (it != textureTable().end())
            return it->second;
    }
    std::unique_lock<std::shared_mutex> lock(textureMutex);
    auto& table = textureTable();
    const auto it = table.find(path);
    if (it != table.end())
        return it->second;
    QImage image = isTiff(path) ? readTiff(path) : QImage(QString::fromStdString(path));
    std::shared_ptr<const QImage> result;
    if (!image.isNull())
        result = std::make_shared<const QImage>(image.convertToFormat(QImage::Format_RGBA8888));
    table[path] = result;
    return result;
}

void DlTextureCache::clear()
{
    std::unique_lock<std::shared_mutex> lock(textureMutex);
    textureTable().clear();
}

DlVec3 DlTextureCache::lookup(const QImage& image, float s, float t)
{
    const int w = image.width(), h = image.height();
    const float x = (s - std::floor(s)) * w - 0.5f;
    const float y = (t - std::floor(t)) * h - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto texel = [&](int px, int py) {
        px = ((px % w) + w) % w;
        py = ((py % h) + h) % h;
        const uchar* p = image.constScanLine(py) + 4 * px;
        return DlVec3(p[0], p[1], p[2]) * (1.0f / 255.0f);
    };
    return (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy) +
           (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
}
