#pragma once

#include <cstdint>

#include "fcdentity.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A camera: perspective (views are fields of view in degrees) or
// orthographic (views are magnifications). Which views were given is kept in
// the flag word (16 horizontal, 32 vertical). A new camera has views of 60,
// aspect ratio 1, near plane 1 and far plane 1000, and neither view flag.
class FCOLLADA_EXPORT FCDCamera : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDCamera)
public:
    // Of a fixed type, so that a projection this library does not know can be
    // held and written as unknown.
    enum Projection : uint32_t { PERSPECTIVE = 0, ORTHOGRAPHIC = 1 };
    enum ViewFlag : uint32_t { HAS_HORIZONTAL_VIEW = 16, HAS_VERTICAL_VIEW = 32 };

    explicit FCDCamera(FCDocument* document);

    Type GetType() const override { return CAMERA; }

    Projection GetProjection() const { return m_projection; }
    void SetProjection(Projection projection) { SetField(m_projection, projection); }

    FCDParameterAnimatableFloat& GetViewX() { return m_viewX; }
    FCDParameterAnimatableFloat& GetViewY() { return m_viewY; }
    FCDParameterAnimatableFloat& GetAspectRatio() { return m_aspectRatio; }
    FCDParameterAnimatableFloat& GetNearZ() { return m_nearZ; }
    FCDParameterAnimatableFloat& GetFarZ() { return m_farZ; }

    bool HasHorizontalView() const { return (GetFlags() & HAS_HORIZONTAL_VIEW) != 0; }
    bool HasVerticalView() const { return (GetFlags() & HAS_VERTICAL_VIEW) != 0; }
    // Sets the horizontal (vertical) view and its flag; once both views are
    // set the aspect ratio follows from them: tan(x/2) / tan(y/2) for fields
    // of view, x / y for magnifications.
    void SetFovX(float view);
    void SetFovY(float view);
    void SetAspectRatio(float ratio) { m_aspectRatio = ratio; }

private:
    void UpdateAspectRatio();

    Projection m_projection = PERSPECTIVE;
    FCDParameterAnimatableFloat m_viewX, m_viewY, m_aspectRatio, m_nearZ, m_farZ;
};
