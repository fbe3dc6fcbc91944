/*
 * Stores a light's depth map on disk and tells how much of that light reaches a world point. The
 * format has no tags, so write() and read() must agree field by field: magic, size, projection,
 * screen window, matrix, depths. Lookups take the point into the map's camera space, find its
 * pixel through pixelOf() and compare depths there.
 */
#include "dlshadowmap.h"

#include "dlsavefilewriter.h"

#include <QDataStream>
#include <QFile>

#include <cmath>

namespace {
const char kShadowMagic[] = "NVDSM1";
constexpr int kMaxShadowSide = 32768;
} // namespace

bool DlShadowMap::write(const std::string& path, std::string* error) const
{
    DlSaveFileWriter file(path);
    if (file.open()) {
        QDataStream out(file.device());
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        // Six raw bytes, without the terminating null. With the fields after it the header takes
        // 102 bytes, so a 512 x 512 map fills 102 + 1048576 bytes.
        out.writeRawData(kShadowMagic, 6);
        out << qint32(width) << qint32(height) << qint32(perspective ? 1 : 0) << tanHalfFov;
        for (float s : screen)
            out << s;
        for (int i = 0; i < 16; ++i)
            out << worldToCamera.m[i / 4][i % 4];
        for (float d : depth)
            out << d;
        // A stream error has to reach the writer before commit(), whose result is the answer.
        if (out.status() != QDataStream::Ok)
            file.setFailed();
        if (file.commit())
            return true;
    }
    *error = file.error();
    return false;
}

std::shared_ptr<DlShadowMap> DlShadowMap::read(const std::string& path, std::string* error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open \"" + path + "\"";
        return nullptr;
    }
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    char magic[6] = {};
    qint32 w = 0, h = 0, persp = 0;
    auto map = std::make_shared<DlShadowMap>();
    if (in.readRawData(magic, 6) != 6 || std::string(magic, 6) != kShadowMagic) {
        *error = "\"" + path + "\" is not a shadow map";
        return nullptr;
    }
    in >> w >> h >> persp >> map->tanHalfFov;
    // Tested before the resize below, so that a zero, negative or oversized side never reaches it.
    if (w <= 0 || h <= 0 || w > kMaxShadowSide || h > kMaxShadowSide) {
        *error = "\"" + path + "\" has a bad size";
        return nullptr;
    }
    map->width = w;
    map->height = h;
    map->perspective = persp != 0;
    for (float& s : map->screen)
        in >> s;
    for (int i = 0; i < 16; ++i)
        in >> map->worldToCamera.m[i / 4][i % 4];
    map->depth.resize(size_t(w) * size_t(h));
    for (float& d : map->depth)
        in >> d;
    // QDataStream keeps its first error, so one check covers the reads above.
    if (in.status() != QDataStream::Ok) {
        *error = "\"" + path + "\" is truncated";
        return nullptr;
    }
    return map;
}

bool DlShadowMap::pixelOf(const DlVec3& p, int& cx, int& cy) const
{
    if (p.z <= 0)
        return false;
    const float sx = perspective ? p.x / (p.z * tanHalfFov) : p.x;
    const float sy = perspective ? p.y / (p.z * tanHalfFov) : p.y;
    // The window's left edge maps to column 0 and its top edge to row 0: with a window from -1 to
    // 1 and width 512, sx = 0 gives 256.
    const float fx = (sx - screen[0]) / (screen[1] - screen[0]) * width;
    const float fy = (screen[3] - sy) / (screen[3] - screen[2]) * height;
    // Written as a negation so that NaN is refused too; a point on the right edge gives fx ==
    // width and is outside.
    if (!(fx >= 0 && fy >= 0 && fx < width && fy < height))
        return false;
    cx = int(fx), cy = int(fy);
    return true;
}

float DlShadowMap::depthAt(const DlVec3& worldP, float* pointDepth) const
{
    const DlVec3 p = worldToCamera.point(worldP);
    *pointDepth = p.z;
    int cx = 0, cy = 0;
    return pixelOf(p, cx, cy) ? depth[size_t(cy) * width + cx] : INFINITY;
}

float DlShadowMap::visibility(const DlVec3& worldP, float bias) const
{
    const DlVec3 p = worldToCamera.point(worldP);
    int cx = 0, cy = 0;
    // Points the map does not cover count as lit.
    if (!pixelOf(p, cx, cy))
        return 1;
    // At depth 5 this gives a bias of 0.06.
    if (bias < 0)
        bias = 0.01f + 0.01f * p.z;
    // 3x3 percentage-closer filtering softens the stair steps of the map.
    int lit = 0, total = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // At the border the clamp counts edge pixels again, so total is 9 everywhere; 6 lit of
            // 9 gives 0.67. Empty pixels hold infinity and count as lit.
            const int x = std::clamp(cx + dx, 0, width - 1), y = std::clamp(cy + dy, 0, height - 1);
            ++total;
            if (p.z - bias <= depth[size_t(y) * width + x])
                ++lit;
        }
    return float(lit) / float(total);
}
