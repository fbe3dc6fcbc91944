#pragma once

#include "oxcore_export.h"

#include <QMatrix4x4>
#include <QVector3D>

// The navigation camera of a viewport: it looks at a target from a distance
// along a direction given by yaw and pitch (degrees; Y is up). Orbit, pan
// and zoom move it the way the mouse drags do.
class OXCORE_EXPORT OxViewCamera {
public:
    enum Type { Perspective, Front, Back, Left, Right, Top, Bottom };

    OxViewCamera() = default;
    // The standard camera of a view type: perspective from the front-right
    // above, or orthographic along an axis.
    static OxViewCamera forType(Type type);

    Type getType() const { return m_type; }
    bool isPerspective() const { return m_type == Perspective; }
    QVector3D getTarget() const { return m_target; }
    void setTarget(const QVector3D& target) { m_target = target; }
    float getDistance() const { return m_distance; }
    void setDistance(float distance);
    float getYaw() const { return m_yaw; }
    float getPitch() const { return m_pitch; }
    void setAngles(float yaw, float pitch);
    // Vertical, in degrees.
    float getFieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees);

    QVector3D getEyePosition() const;
    QMatrix4x4 getViewMatrix() const;
    QMatrix4x4 getProjectionMatrix(float aspect) const;

    // Turns around the target by a mouse movement in pixels.
    void orbit(float dx, float dy);
    // Moves camera and target in the view plane by a mouse movement in pixels
    // of a viewport `viewHeight` pixels high, so the target follows the mouse.
    void pan(float dx, float dy, int viewHeight);
    // Moves towards the target (positive steps) or away; never through it.
    void zoom(float steps);
    // Aims at the centre of a box and backs off until it fits the view.
    void frame(const QVector3D& boxMin, const QVector3D& boxMax);

private:
    Type m_type = Perspective;
    QVector3D m_target{0.0f, 80.0f, 0.0f};
    float m_distance = 400.0f;
    float m_yaw = 30.0f;
    float m_pitch = -15.0f;
    float m_fieldOfView = 40.0f;
};
