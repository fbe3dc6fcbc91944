#include "dltexturecache.h"

#include <QString>

#include <cmath>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace {
std::shared_mutex textureMutex;
std::map<std::string, std::shared_ptr<const QImage>>& textureTable() {
    static std::map<std::string, std::shared_ptr<const QImage>> table;
    return table;
}
} // namespace

std::shared_ptr<const QImage> DlTextureCache::get(const std::string& path) {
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
    QImage image(QString::fromStdString(path));
    std::shared_ptr<const QImage> result;
    if (!image.isNull())
        result = std::make_shared<const QImage>(image.convertToFormat(QImage::Format_RGBA8888));
    table[path] = result;
    return result;
}

void DlTextureCache::clear() {
    std::unique_lock<std::shared_mutex> lock(textureMutex);
    textureTable().clear();
}

DlVec3 DlTextureCache::lookup(const QImage& image, float s, float t) {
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
