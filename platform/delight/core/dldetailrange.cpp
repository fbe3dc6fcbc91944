/*
 * Chooses how strongly a level of detail shows: rasterArea() projects a box to a pixel area, and
 * weight() turns such a size into a fade factor.
 */
#include "dldetailrange.h"

#include <algorithm>
#include <cmath>

float DlDetailRange::weight(float detail) const
{
    // Ranges meet without overlap; an unbounded range also takes a bound that reaches behind the eye.
    const bool bounded = maxVisible < RI_INFINITY;
    if (detail < minVisible || (bounded && detail >= maxVisible))
        return 0;
    // With minVisible 100 and lowerTransition 200, a detail of 150 gives 0.5. Equal bounds never
    // get here, so the divisor is not zero.
    if (detail < lowerTransition)
        return (detail - minVisible) / (lowerTransition - minVisible);
    if (bounded && detail > upperTransition)
        return (maxVisible - detail) / (maxVisible - upperTransition);
    return 1;
}

float DlDetailRange::rasterArea(const float bound[6], const DlMatrix& objectToCamera, const DlOptions& options)
{
    float screen[4];
    options.screen(screen);
    // Dividing by 360 rather than 180 halves the angle: a fov of 90 gives a tangent of 1.
    const float tanHalfFov = std::tan(options.fov * float(M_PI) / 360.0f);
    float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const DlVec3 p =
            objectToCamera.point(DlVec3(bound[(corner & 1) ? 1 : 0], bound[(corner & 2) ? 3 : 2], bound[(corner & 4) ? 5 : 4]));
        float sx = p.x, sy = p.y;
        if (options.perspective) {
            // One corner this close is enough, since dividing by a zero or negative depth would
            // give a meaningless box.
            if (p.z <= options.nearClip)
                return INFINITY;
            sx /= p.z * tanHalfFov;
            sy /= p.z * tanHalfFov;
        }
        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    const float pixelsX = options.xres / (screen[1] - screen[0]), pixelsY = options.yres / (screen[3] - screen[2]);
    return (x1 - x0) * pixelsX * (y1 - y0) * pixelsY;
}
