#include "cubefaceenvironment.h"

#include "dlmath.h"

#include <algorithm>
#include <cmath>

namespace cubefaceenvironment {

const int kMaxFaceSize = 4096;

// Where each face looks and which ways its image runs: right along the columns, up against the rows.
struct Face {
    DlVec3 forward, right, up;
};

const Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// The face a direction leaves the cube through: the axis it runs furthest along.
int faceOf(const DlVec3& d)
{
    const float ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
    if (ax >= ay && ax >= az)
        return d.x >= 0 ? 0 : 1;
    if (ay >= az)
        return d.y >= 0 ? 2 : 3;
    return d.z >= 0 ? 4 : 5;
}

QRgb lerp(QRgb a, QRgb b, float w)
{
    const auto mix = [w](int x, int y) { return int(std::lround(x + (y - x) * w)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)), mix(qAlpha(a), qAlpha(b)));
}

// Bilinear look-up at (x, y) in pixel units, clamped to the image.
QRgb sample(const QImage& image, float x, float y)
{
    const float fx = std::clamp(x - 0.5f, 0.0f, float(image.width() - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, float(image.height() - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, image.width() - 1), y1 = std::min(y0 + 1, image.height() - 1);
    const QRgb top = lerp(image.pixel(x0, y0), image.pixel(x1, y0), fx - x0);
    const QRgb bottom = lerp(image.pixel(x0, y1), image.pixel(x1, y1), fx - x0);
    return lerp(top, bottom, fy - y0);
}

} // namespace cubefaceenvironment

bool CubeFaceEnvironment::toLatLong(const std::array<QImage, 6>& faces, float fovDegrees, QImage& latLong, std::string& error)
{
    using namespace cubefaceenvironment;
    if (!coversSphere(fovDegrees)) {
        error = "the field of view must be at least 90 and under 180 degrees";
        return false;
    }
    for (const QImage& face : faces)
        if (face.size() != faces[0].size() || face.isNull()) {
            error = "the six faces must be images of one size";
            return false;
        }
    const float halfWidth = std::tan(fovDegrees * float(M_PI) / 360);
    // The map keeps the faces' resolution around the equator, up to a size textures may have.
    const int size = std::min(std::max(faces[0].width(), faces[0].height()), kMaxFaceSize);
    latLong = QImage(4 * size, 2 * size, QImage::Format_ARGB32);
    if (latLong.isNull()) {
        error = "no memory for the environment map";
        return false;
    }
    for (int row = 0; row < latLong.height(); ++row) {
        // Longitude runs along the columns from -x through -y, +x and +y; the top row looks along +z.
        const float theta = (row + 0.5f) / latLong.height() * float(M_PI);
        for (int column = 0; column < latLong.width(); ++column) {
            const float phi = (column + 0.5f) / latLong.width() * float(2 * M_PI) - float(M_PI);
            const DlVec3 d(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
            const int index = faceOf(d);
            const Face& face = kFaces[index];
            const float along = dlDot(d, face.forward) * halfWidth;
            const float x = dlDot(d, face.right) / along, y = dlDot(d, face.up) / along;
            const QImage& image = faces[size_t(index)];
            latLong.setPixel(column, row, sample(image, (x + 1) * 0.5f * image.width(), (1 - y) * 0.5f * image.height()));
        }
    }
    return true;
}
