#pragma once

#include "iciodeclarations.h"
#include "iciopropertyholder.h"

OXACOLLADA_INTERFACE_BEGIN

// Colours are RGB (stored with alpha 1); transparency is 0 opaque to 1 fully
// transparent. Texture getters hand out no reference.
class OXACOLLADA_EXPORT ICioMaterial : public virtual ICioPropertyHolder {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMaterial)
    virtual unsigned long SetDiffuseColor(float r, float g, float b) = 0;
    virtual unsigned long SetDiffuseTexture(ICioImage* image) = 0;
    virtual unsigned long SetTransparency(float transparency) = 0;
    virtual unsigned long SetTransparencyTexture(ICioImage* image) = 0;
    virtual unsigned long SetAmbientColor(float r, float g, float b) = 0;
    virtual unsigned long SetAmbientTexture(ICioImage* image) = 0;
    virtual unsigned long SetReflectiveColor(float r, float g, float b) = 0;
    virtual unsigned long SetReflectiveTexture(ICioImage* image) = 0;
    virtual void GetDiffuseColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetDiffuseTexture() = 0;
    virtual float GetTransparency() = 0;
    virtual ICioImage* GetTransparencyTexture() = 0;
    virtual void GetAmbientColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetAmbientTexture() = 0;
    virtual void GetReflectiveColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetReflectiveTexture() = 0;
    // The highlight of a phong or blinn effect: its specular colour, the
    // level that scales it and the shininess exponent. A constant or lambert
    // effect has none: black, level 0 and shininess 0.
    virtual void GetSpecularColor(float* r, float* g, float* b) = 0;
    virtual float GetSpecularLevel() = 0;
    virtual float GetShininess() = 0;
};

OXACOLLADA_INTERFACE_END
