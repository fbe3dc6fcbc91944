#pragma once

#include <QByteArray>
#include <QColor>
#include <QVector3D>

// What an example's preview shows at one pixel: the view-space normal and the
// surface coordinates where the pixel meets the preview sphere, the pixel's
// place in the frame (-1..1 both ways) and whether it meets the sphere at all.
struct PreviewPoint {
    QVector3D normal;
    double s = 0;
    double t = 0;
    double x = 0;
    double y = 0;
    bool onSphere = false;

    // The light of the preview's one lamp at the upper left, with a little ambient.
    double diffuse() const;
    double specular(double roughness) const;
};

// The color of one pixel of an example's preview.
using PreviewShade = QColor (*)(const PreviewPoint& point);

// Smooth noise between 0 and 1 of a point, for the patterned examples.
double previewNoise(double x, double y, double z);
// Four octaves of |noise| for veins and marble.
double previewTurbulence(double x, double y, double z);
// Blends two colors by `amount` (0..1).
QColor previewMix(const QColor& from, const QColor& to, double amount);
// Multiplies a color by a light factor, clamped.
QColor previewLit(const QColor& color, double light);

// The PNG bytes of a 64 x 64 preview, drawn pixel by pixel with `shade` and
// framed with a thin border.
QByteArray drawPreview(PreviewShade shade);
