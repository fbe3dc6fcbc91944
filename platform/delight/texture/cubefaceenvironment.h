#pragma once

#include <QImage>

#include <array>
#include <string>

// Six views from one point, each looking along an axis, resampled into the
// latitude-longitude map that environment() reads by direction. The faces
// come in the order +x, -x, +y, -y, +z, -z; each is a perspective view with
// the given field of view, its top row towards +y (towards -z for the +y face
// and +z for the -y face), as the camera sees the world when turned along the axis.
class CubeFaceEnvironment {
public:
    // Whether faces with that field of view cover every direction: narrower ones leave gaps.
    static bool coversSphere(float fovDegrees) { return fovDegrees >= 90 && fovDegrees < 180; }
    // False with error set when the faces differ in size or the field of view cannot cover the sphere.
    static bool toLatLong(const std::array<QImage, 6>& faces, float fovDegrees, QImage& latLong, std::string& error);
};
