#pragma once

#include "oxcore_export.h"

#include <QColor>

class OxDrawStyle;
class OxVec3;

// The handles that tools draw over the scene to be grabbed (axis arrows and
// rings), in OpenGL under the current matrices, at the origin. In the pick
// pass each part is drawn in its pick colour, so that
// Ox3DViewport::pickOnGizmo finds it.
class OXCORE_EXPORT OxGizmoDraw {
public:
    // The world length of `pixels` screen pixels at `point` under the current
    // GL matrices; 0 when it cannot be computed.
    static float pixelSizeAt(float pixels, const OxVec3& point);
    // A shaft and a cone of `length` along `axis` (0, 1, 2 for X, Y, Z).
    static void drawArrow(int axis, float length);
    // A circle of `radius` about `axis`.
    static void drawRing(int axis, float radius);
    // Red, green and blue for the X, Y and Z axes.
    static QColor axisColor(int axis);
    // Sets the GL colour of `part`: its pick colour in the pick pass, yellow
    // while it is the `picked` part, else `colour`.
    static void setPartColor(const OxDrawStyle& style, int part, int picked, const QColor& colour);
    // Lines wide enough to hit in the pick pass, thin otherwise.
    static void setLineWidth(const OxDrawStyle& style);
};
