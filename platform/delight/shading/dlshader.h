#pragma once

#include "dlmath.h"
#include "dlsceneservices.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A shader parameter's value as message passing hands it over: floats for
// numbers, points, colours and matrices (arrays flattened), strings for strings.
struct DlShaderValue {
    std::vector<float> floats;
    std::vector<std::string> strings;
};
using DlShaderValues = std::map<std::string, DlShaderValue>;

// The parameters of the shaders that have run at a point, as they left them, for the
// message passing of the shaders that run after them there. A shader's values are kept
// only when a later shader asks for them; the ones not kept or not yet run answer nothing.
// The volumes run last: the surface sees their parameters as bound, defaults filled in.
struct DlShaderMessages {
    bool keepDisplacement = false;
    bool keepSurface = false;
    std::optional<DlShaderValues> displacement;
    std::optional<DlShaderValues> surface;
    const DlShaderValues* atmosphere = nullptr;
    const DlShaderValues* incident = nullptr; // the volume the ray came through
    const DlShaderValues* opposite = nullptr; // the volume on the surface's other side
};

// What a traced ray finds: the colour and opacity of the surface it hits and how far away
// it is, and when the caller sets keepSurface, the values of the hit surface's shader.
struct DlRayHit {
    DlVec3 Ci, Oi;
    float distance = 0;
    bool keepSurface = false;
    std::optional<DlShaderValues> surface;
};

// What a shading model sees at one surface point; all in camera space.
struct DlShadingPoint {
    DlVec3 P;
    DlVec3 N;  // shading normal, unit, facing the viewer
    DlVec3 Ng; // geometric normal, unit, facing the viewer
    DlVec3 I;  // unit direction from the eye to P
    float s = 0, t = 0;
    DlVec3 dPds, dPdt; // the change of P per unit of s and of t; zero where unknown
    DlVec3 Cs{1, 1, 1};
    DlVec3 Os{1, 1, 1};
    int depth = 0;
    int material = -1;                    // the scene's material of the surface being shaded
    DlShaderMessages* messages = nullptr; // null where no shaders pass messages
};

// Light arriving at a point from one light: unit direction towards the
// light (zero for ambient light) and its colour, shadows applied.
struct DlLightSample {
    DlVec3 L;
    DlVec3 Cl;
    bool ambient = false;
    // The light's parameters, "__category" among them, for lightsource() and the
    // categories of illuminance; null when the light has none.
    std::shared_ptr<const DlShaderValues> parameters;
};

// The services the scene offers shading models while they run.
class DlShadingEnvironment : public DlSceneServices {
public:
    // Appends the light of every light source that shines on the point.
    virtual void illuminance(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const = 0;
    // The file a texture name stands for, found along the texture search path.
    virtual std::string resolveTexture(const std::string& name) const { return name; }
};

// A built-in surface shading model chosen by shader name.
class DlSurfaceShader {
public:
    virtual ~DlSurfaceShader() = default;
    // Returns the colour Ci; Oi is the opacity.
    virtual DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const = 0;
    // Whether the shader calls the message-passing function of that name ("displacement").
    virtual bool asks(const std::string& function) const
    {
        (void)function;
        return false;
    }
    // Whether the shader reads the change of P along s and t (DlShadingPoint::dPds, dPdt),
    // which a hit then works out for it.
    virtual bool readsParameterisation() const { return false; }
};
