#pragma once

#include "dlmath.h"
#include "dloptions.h"

// The raster sizes at which one representation of a model is drawn: fully
// between lowerTransition and upperTransition, fading in from minVisible and
// out towards maxVisible, not at all outside [minVisible, maxVisible).
struct DlDetailRange {
    float minVisible = 0, lowerTransition = 0, upperTransition = RI_INFINITY, maxVisible = RI_INFINITY;

    // How much of the representation shows at this detail (0..1).
    float weight(float detail) const;
    // The area in pixels the box covers on screen; infinite when it reaches behind the eye.
    static float rasterArea(const float bound[6], const DlMatrix& objectToCamera, const DlOptions& options);
};
