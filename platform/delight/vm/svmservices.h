#pragma once

#include "bakesample.h"
#include "dlmath.h"
#include "dlsceneservices.h"
#include "dlshader.h"

#include <string>
#include <vector>

// What the renderer offers a shader while the shading machine runs it.
class SvmServices : public DlSceneServices {
public:
    // The light samples reaching a point, ambient ones included.
    virtual void lights(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const = 0;
    // The fraction of light blocked at P (camera space) according to a shadow map, P being
    // taken bias nearer to the map's eye; a negative bias stands for the render's own.
    virtual float shadow(const std::string& name, const DlVec3& P, float bias) const = 0;
    // The depth of P (camera space) between the clipping planes, 0 at the near plane and 1
    // at the far one; the distance along the view where no clipping range is at hand.
    virtual float depth(const DlVec3& P) const { return P.z; }
    // Space-to-camera matrix of a named space ("shader", "world", a coordinate system).
    virtual bool spaceToCamera(const std::string& space, DlMatrix& out) const = 0;
    // True when the render has been stopped: running shaders give up.
    virtual bool cancelled() const = 0;
    // A warning about the running shader; the renderer shows each kind once per shader.
    virtual void warn(const std::string& message) const = 0;
    // Text a shader prints.
    virtual void print(const std::string& text) const = 0;
    // What the renderer holds under a name: a frame option ("Format", "user:name"), an
    // attribute of the shaded surface ("identifier:name", "user:name") or a fact about a
    // texture file ("resolution", "type", "channels"); false when it holds nothing under it.
    virtual bool option(const std::string& name, DlShaderValue& out) const
    {
        (void)name;
        (void)out;
        return false;
    }
    virtual bool attribute(const std::string& name, DlShaderValue& out) const
    {
        (void)name;
        (void)out;
        return false;
    }
    // Keeps a sample a shader bakes into a file, written when the render ends.
    virtual void bake(const std::string& file, const BakeSample& sample) const
    {
        (void)file;
        (void)sample;
    }
    virtual bool textureInfo(const std::string& file, const std::string& name, DlShaderValue& out) const
    {
        (void)file;
        (void)name;
        (void)out;
        return false;
    }
};
