#pragma once

#include "oxnode.h"

#include <memory>

class OxBakerSettings;
class OxBox3;
class OxDrawStyle;
class OxLight;
class OxRenderSettings;
class OxTextureConvertorSettings;

// A camera looking along its local -Z axis, Y up; lengths in scene units,
// focal length in millimetres of a 36 x 24 mm frame.
class OXCORE_EXPORT OxCamera : public OxNode {
    Q_OBJECT
public:
    // 0 to 5 are the viewport manager's view cameras (OxViewportMgr::getViewCamera).
    enum CameraType { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5, Perspective = 6, Orthographic = 7 };
    Q_ENUM(CameraType)

    explicit OxCamera(const QString& name = QString(), int type = Perspective);
    ~OxCamera() override;

    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE void setType(int type);
    Q_INVOKABLE bool isPerspective() const { return m_type == Perspective; }
    Q_INVOKABLE OxFloatProperty* getFocalLengthChannel() const { return m_focalLength; }
    Q_INVOKABLE float getFocalLength() const;
    Q_INVOKABLE float getFocalDistance() const;
    Q_INVOKABLE void setFocalDistance(float distance);
    Q_INVOKABLE OxFloatProperty* getFocalDistanceControl() const { return m_focalDistance; }
    Q_INVOKABLE float getNearPlane() const;
    Q_INVOKABLE float getFarPlane() const;
    Q_INVOKABLE void setClippingPlanes(float nearPlane, float farPlane);
    Q_INVOKABLE float getOrthoZoom() const;
    // Whether views looking through the camera light the scene from it.
    Q_INVOKABLE bool isHeadlightOn() const;
    Q_INVOKABLE void setHeadlight(bool on);
    // The light a render uses when the scene has none: a distant light
    // shining along the camera's view. Owned by the camera.
    Q_INVOKABLE OxLight* getHeadlight() const;
    // The vertical field of view in radians.
    Q_INVOKABLE float getFieldOfView() const;
    // The point in focus, in world space.
    OxVec3 getFocalPoint() const;
    OxVec3 getWSViewDirection() const;
    // Turns the camera to look at `target` (world space), Y staying up.
    void aimAt(const OxVec3& target);
    // Moves the camera back along its view so the box fits a frame of width
    // / height `aspect`; undoable through the channels it sets.
    virtual void frame(const OxBox3& box, float aspect);

    // Renderer calls, on the settings' renderer. setProjection issues the
    // image format, projection, clipping and the world-to-camera transform
    // before the world block; setRenderGlobals issues what the camera adds
    // inside it (nothing by default).
    virtual void setProjection(const OxRenderSettings& settings, float width, float height);
    virtual void setRenderGlobals(const OxRenderSettings& settings);
    virtual void setBakeProjection(const OxBakerSettings& settings, float width, float height);
    // An orthographic view of texture space, (0, 0) to (1, 1), as the roots'
    // nodes issue it in their textureConvert.
    virtual void setTextureConvertProjection(const OxTextureConvertorSettings& settings, const QList<OxNode*>& roots, float width,
                                             float height);

    // A camera that draws a preview of its own in views not looking through
    // it (before its icon) says so and draws it in draw.
    virtual bool drawsItself() const { return false; }
    virtual void draw(const OxDrawStyle&) const {}

    OX_SAVES_SECTIONS

    enum CameraSection : short { SectionCamera = 150 };

private:
    int m_type;
    OxFloatProperty* m_focalLength;
    OxFloatProperty* m_focalDistance;
    OxFloatProperty* m_nearPlane;
    OxFloatProperty* m_farPlane;
    OxFloatProperty* m_orthoZoom;
    OxBoolProperty* m_headlight;
    mutable std::unique_ptr<OxLight> m_headlightSource;
};
