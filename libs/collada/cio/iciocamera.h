#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

// Projections: 1 perspective, 2 orthographic (0 reads back for another).
// A field of view and the magnification of one axis are one value.
class OXACOLLADA_EXPORT ICioCamera : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCamera)
    virtual unsigned long SetProjection(int projection) = 0;
    virtual unsigned long SetAspectRatio(float ratio) = 0;
    virtual unsigned long SetNearZ(float z) = 0;
    virtual unsigned long SetFarZ(float z) = 0;
    virtual unsigned long SetXFov(float value) = 0;
    virtual unsigned long SetYFov(float value) = 0;
    virtual unsigned long SetXMag(float value) = 0;
    virtual unsigned long SetYMag(float value) = 0;
    virtual int GetProjection() = 0;
    virtual float GetAspectRatio() = 0;
    virtual float GetNearZ() = 0;
    virtual float GetFarZ() = 0;
    virtual float GetXFov() = 0;
    virtual float GetYFov() = 0;
    virtual float GetXMag() = 0;
    virtual float GetYMag() = 0;
    // Whether the camera's file (or a setter) gave the horizontal or the vertical view.
    virtual bool HasXView() = 0;
    virtual bool HasYView() = 0;
    virtual const char* GetId() = 0;
};

OXACOLLADA_INTERFACE_END
