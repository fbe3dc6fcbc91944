#pragma once

#include "dlmath.h"

#include <memory>
#include <string>
#include <vector>

// A depth map seen from a light, in this renderer's own file format:
// the map's world-to-camera matrix and projection, then one depth per pixel.
class DlShadowMap {
public:
    int width = 0, height = 0;
    DlMatrix worldToCamera;
    bool perspective = true;
    float tanHalfFov = 1;
    float screen[4] = {-1, 1, -1, 1};
    std::vector<float> depth; // camera-space z per pixel, +infinity where empty

    // Returns false with a reason when the file cannot be written.
    bool write(const std::string& path, std::string* error) const;
    // Null with a reason when the file is missing or not a shadow map.
    static std::shared_ptr<DlShadowMap> read(const std::string& path, std::string* error);

    // Fraction of light that reaches a world-space point, 0 (shadowed) to 1, the point
    // taken bias nearer to the map's eye; a negative bias grows with the distance from it.
    float visibility(const DlVec3& worldP, float bias = -1) const;
    // The depth the map holds where a world-space point falls, +infinity outside the map or
    // behind its eye; pointDepth is the point's own depth from the map's eye.
    float depthAt(const DlVec3& worldP, float* pointDepth) const;

private:
    // The pixel a camera-space point of the map falls in; false outside the map or behind its eye.
    bool pixelOf(const DlVec3& p, int& cx, int& cy) const;
};
