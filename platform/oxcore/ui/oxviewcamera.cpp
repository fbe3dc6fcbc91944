/*
 * Computes view and projection matrices from a target, a distance and two angles. The eye position
 * is never stored but derived from these, so orbit, zoom, pan and frame only change those values,
 * and the next matrix request reflects them. The setters keep distance, pitch and field of view
 * within limits that the matrix code relies on.
 */
#include "oxviewcamera.h"

#include <QtMath>
#include <algorithm>

namespace {
const float kOrbitDegreesPerPixel = 0.4f;
const float kZoomFactorPerStep = 0.9f;
const float kMinDistance = 0.01f;
const float kMaxDistance = 1.0e6f;
const float kPitchLimit = 89.0f;
} // namespace

OxViewCamera OxViewCamera::forType(Type type)
{
    OxViewCamera camera;
    camera.m_type = type;
    switch (type) {
    case Perspective:
        break;
    case Front:
        camera.setAngles(0.0f, 0.0f);
        break;
    case Back:
        camera.setAngles(180.0f, 0.0f);
        break;
    case Left:
        camera.setAngles(-90.0f, 0.0f);
        break;
    case Right:
        camera.setAngles(90.0f, 0.0f);
        break;
    case Top:
        // Stops at 89 degrees: straight down, the view direction would be parallel to the up
        // vector in getViewMatrix, and lookAt could not find a right axis.
        camera.setAngles(0.0f, -kPitchLimit);
        break;
    case Bottom:
        camera.setAngles(0.0f, kPitchLimit);
        break;
    }
    return camera;
}

void OxViewCamera::setDistance(float distance)
{
    m_distance = std::clamp(distance, kMinDistance, kMaxDistance);
}

void OxViewCamera::setFieldOfView(float degrees)
{
    m_fieldOfView = std::clamp(degrees, 1.0f, 170.0f);
}

void OxViewCamera::setAngles(float yaw, float pitch)
{
    // fmod keeps the sign, so -370 becomes -10 and yaw stays between -360 and 360.
    m_yaw = std::fmod(yaw, 360.0f);
    m_pitch = std::clamp(pitch, -kPitchLimit, kPitchLimit);
}

QVector3D OxViewCamera::getEyePosition() const
{
    const float yaw = qDegreesToRadians(m_yaw);
    const float pitch = qDegreesToRadians(m_pitch);
    // Looking down (negative pitch) puts the eye above the target.
    const QVector3D offset(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    return m_target + offset * m_distance;
}

QMatrix4x4 OxViewCamera::getViewMatrix() const
{
    QMatrix4x4 view;
    view.lookAt(getEyePosition(), m_target, QVector3D(0.0f, 1.0f, 0.0f));
    return view;
}

QMatrix4x4 OxViewCamera::getProjectionMatrix(float aspect) const
{
    QMatrix4x4 projection;
    // Both planes scale with distance: at 400 they lie at 4 and 41000. The lower bound keeps the
    // near plane positive.
    const float nearPlane = std::max(m_distance * 0.01f, kMinDistance);
    const float farPlane = m_distance * 100.0f + 1000.0f;
    if (isPerspective()) {
        projection.perspective(m_fieldOfView, aspect, nearPlane, farPlane);
    } else {
        // The orthographic views show as much as the perspective one at the target.
        const float halfHeight = m_distance * std::tan(qDegreesToRadians(m_fieldOfView) / 2.0f);
        // The negative near plane also shows geometry behind the eye.
        projection.ortho(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, -farPlane, farPlane);
    }
    return projection;
}

void OxViewCamera::orbit(float dx, float dy)
{
    setAngles(m_yaw - dx * kOrbitDegreesPerPixel, m_pitch - dy * kOrbitDegreesPerPixel);
}

void OxViewCamera::pan(float dx, float dy, int viewHeight)
{
    if (viewHeight <= 0)
        return;
    // World height visible at the target, divided by pixels: distance 400, 40 degrees and 600
    // pixels give about 0.49 units per pixel.
    const float worldPerPixel = 2.0f * m_distance * std::tan(qDegreesToRadians(m_fieldOfView) / 2.0f) / float(viewHeight);
    const QMatrix4x4 view = getViewMatrix();
    // The rows of the view rotation are the camera's right and up axes in world space.
    const QVector3D right(view(0, 0), view(0, 1), view(0, 2));
    const QVector3D up(view(1, 0), view(1, 1), view(1, 2));
    m_target += (-right * dx + up * dy) * worldPerPixel;
}

void OxViewCamera::zoom(float steps)
{
    // Steps multiply, so two steps from 400 give 324 and the distance never reaches zero.
    setDistance(m_distance * std::pow(kZoomFactorPerStep, steps));
}

void OxViewCamera::frame(const QVector3D& boxMin, const QVector3D& boxMax)
{
    m_target = (boxMin + boxMax) / 2.0f;
    // Half the diagonal is the radius of the sphere around the box; the minimum covers a box
    // shrunk to a point.
    const float radius = std::max((boxMax - boxMin).length() / 2.0f, kMinDistance);
    // Sine, not tangent, makes the sphere touch the edges of the vertical field: radius 100 at 40
    // degrees gives about 292.
    setDistance(radius / std::sin(qDegreesToRadians(m_fieldOfView) / 2.0f));
}
