/*
 * Renders the library examples' thumbnails in plain code, without a renderer. drawPreview visits
 * the frame pixel by pixel: pointAt turns a pixel into a PreviewPoint, and the example's shade
 * function turns that into a color, drawing on the lighting, noise and color helpers here. No
 * state is kept between calls.
 */
#include "librarypreview.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int previewSize = 64;
const QVector3D lampDirection = QVector3D(-0.5f, 0.6f, 0.65f).normalized();

// A fixed hash of a lattice point into 0..1, so that every build draws the same previews.
double latticeValue(int x, int y, int z)
{
    // Negative coordinates wrap to large unsigned values, which is well defined, so the lattice
    // extends below zero as well.
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(z) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h & 0xffffu) / 65535.0;
}

// Has zero slope at 0 and 1, so the noise shows no creases where lattice cells meet; 0.25 gives
// 0.15625.
double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

PreviewPoint pointAt(int column, int row)
{
    PreviewPoint point;
    // Samples the pixel's center: column 0 gives -0.984375 and column 63 gives 0.984375. Row 0 is
    // the top, hence the flipped sign for y.
    point.x = (column + 0.5) / previewSize * 2 - 1;
    point.y = 1 - (row + 0.5) / previewSize * 2;
    const double radius = 0.85;
    const double nx = point.x / radius;
    const double ny = point.y / radius;
    // The squared z of the unit normal. Below zero the pixel misses the sphere, and normal, s and
    // t keep their defaults; otherwise the root and the arcsine below stay within their domains.
    const double rest = 1 - nx * nx - ny * ny;
    point.onSphere = rest >= 0;
    if (point.onSphere) {
        point.normal = QVector3D(float(nx), float(ny), float(std::sqrt(rest)));
        // Only the front half is visible, so s runs from 0.25 at the left edge to 0.75 at the
        // right, while t runs from 0 at the top to 1 at the bottom.
        point.s = 0.5 + std::atan2(nx, point.normal.z()) / (2 * M_PI);
        point.t = 0.5 - std::asin(ny) / M_PI;
    }
    return point;
}

} // namespace

double PreviewPoint::diffuse() const
{
    // Ranges from 0.15 facing away from the lamp to 1 facing it.
    return 0.15 + 0.85 * std::max(0.0, double(QVector3D::dotProduct(normal, lampDirection)));
}

double PreviewPoint::specular(double roughness) const
{
    const QVector3D half = (lampDirection + QVector3D(0, 0, 1)).normalized();
    const double facing = std::max(0.0, double(QVector3D::dotProduct(normal, half)));
    // Roughness 0.1 gives exponent 10; the floor of 0.01 caps it at 100 and avoids dividing by
    // zero.
    return std::pow(facing, 1 / std::max(roughness, 0.01));
}

double previewNoise(double x, double y, double z)
{
    // floor, not a plain cast, keeps the fraction in 0..1 below zero: -0.25 lies in cell -1 at
    // 0.75.
    const int ix = int(std::floor(x)), iy = int(std::floor(y)), iz = int(std::floor(z));
    const double fx = smooth(x - ix), fy = smooth(y - iy), fz = smooth(z - iz);
    double plane[2];
    for (int k = 0; k < 2; ++k) {
        const double near = lerp(latticeValue(ix, iy, iz + k), latticeValue(ix + 1, iy, iz + k), fx);
        const double far = lerp(latticeValue(ix, iy + 1, iz + k), latticeValue(ix + 1, iy + 1, iz + k), fx);
        plane[k] = lerp(near, far, fy);
    }
    return lerp(plane[0], plane[1], fz);
}

double previewTurbulence(double x, double y, double z)
{
    // Noise is stretched to -1..1 and folded at zero, which makes the creases. The weights 1, 1/2,
    // 1/4 and 1/8 can add up to 1.875, hence the final cap.
    double sum = 0;
    double scale = 1;
    for (int octave = 0; octave < 4; ++octave, scale *= 2)
        sum += std::abs(previewNoise(x * scale, y * scale, z * scale) * 2 - 1) / scale;
    return std::min(sum, 1.0);
}

QColor previewMix(const QColor& from, const QColor& to, double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    return QColor::fromRgbF(lerp(from.redF(), to.redF(), a), lerp(from.greenF(), to.greenF(), a),
                            lerp(from.blueF(), to.blueF(), a), lerp(from.alphaF(), to.alphaF(), a));
}

QColor previewLit(const QColor& color, double light)
{
    // A light above 1 may push a channel past its range: 0.8 times 1.5 is cut from 1.2 to 1. Alpha
    // is not lit.
    const auto part = [light](double value) { return std::clamp(value * light, 0.0, 1.0); };
    return QColor::fromRgbF(part(color.redF()), part(color.greenF()), part(color.blueF()), color.alphaF());
}

QByteArray drawPreview(PreviewShade shade)
{
    // Format_ARGB32 stores each pixel as a QRgb with plain alpha, which is what lets the loop
    // write rgba() straight into the scan line.
    QImage image(previewSize, previewSize, QImage::Format_ARGB32);
    for (int row = 0; row < previewSize; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < previewSize; ++column)
            line[column] = shade(pointAt(column, row)).rgba();
    }
    QPainter painter(&image);
    painter.setPen(QColor(40, 40, 40));
    // A one-pixel outline covers one pixel more than the given width, so 63 puts the right and
    // bottom edges on the last column and row.
    painter.drawRect(0, 0, previewSize - 1, previewSize - 1);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
