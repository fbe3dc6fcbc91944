#pragma once

#include "dlmath.h"

#include <string>

struct DlRayHit;
struct DlShadingPoint;

// What the scene answers a running shader about lights, rays and textures,
// the same whether a built-in shading model or the shading machine asks.
class DlSceneServices {
public:
    virtual ~DlSceneServices() = default;
    // Whether a light shining on the point calls the message-passing function of that name.
    virtual bool lightsAsk(const DlShadingPoint& sp, const std::string& function) const
    {
        (void)sp;
        (void)function;
        return false;
    }
    // Colour seen along a reflected ray; black beyond the trace depth.
    virtual DlVec3 trace(const DlShadingPoint& sp, const DlVec3& direction) const = 0;
    // Like trace, and whether the ray hit anything (within the trace depth) and what;
    // false where no scene is at hand.
    virtual bool traceHit(const DlShadingPoint& sp, const DlVec3& direction, DlRayHit& hit) const
    {
        (void)sp;
        (void)direction;
        (void)hit;
        return false;
    }
    // Colour of a texture at (s, t), white when the file cannot be read.
    virtual DlVec3 texture(const std::string& name, float s, float t) const = 0;
    // Like texture, filtered over swidth by twidth (texture coordinates) from the file's
    // pyramid of halvings.
    virtual DlVec3 filteredTexture(const std::string& name, float s, float t, float swidth, float twidth) const
    {
        (void)swidth;
        (void)twidth;
        return texture(name, s, t);
    }
    // Whether nothing lies between from and to (camera space); everything is visible
    // where no scene is at hand.
    virtual bool visible(const DlVec3& from, const DlVec3& to) const
    {
        (void)from;
        (void)to;
        return true;
    }
};
