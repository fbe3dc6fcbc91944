#pragma once

#include "oxcore_export.h"

#include <QColor>

// Colour with float components, nominally 0..1 but not clamped (shading may go beyond);
// conversions to 8-bit Qt colours clamp.
class OXCORE_EXPORT OxFloatColor {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    OxFloatColor() = default;
    OxFloatColor(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    explicit OxFloatColor(const QColor& color);
    // Each 8-bit channel divided by 255, in single precision.
    explicit OxFloatColor(QRgb rgba);

    float red() const { return r; }
    float green() const { return g; }
    float blue() const { return b; }

    // Plain per-channel arithmetic on all four channels, without clamping.
    OxFloatColor& operator*=(float factor);
    OxFloatColor& operator+=(const OxFloatColor& c);
    OxFloatColor& operator-=(const OxFloatColor& c);
    OxFloatColor& operator+=(float value);

    QColor toQColor() const;
    QRgb rgba() const;

    bool operator==(const OxFloatColor& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const OxFloatColor& c) const { return !(*this == c); }
};
