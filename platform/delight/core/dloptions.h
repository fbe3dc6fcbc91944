#pragma once

#include "dlparamlist.h"
#include "dlsearchpath.h"
#include "dlshader.h"
#include "ri.h"

#include <memory>
#include <string>
#include <vector>

class DlImagerShader;

// One display request: the image name, its driver type, mode and parameters.
struct DlDisplayRequest {
    std::string name;
    std::string type;
    std::string mode;
    DlParamList params;
};

// The frame options of a render (everything fixed at RiWorldBegin).
struct DlOptions {
    // How a pixel of a depth image or shadow map takes the depths of its samples: the
    // nearest, the farthest, their mean, or the nearest of the points halfway between each
    // sample's first and second surface (which keeps a lit surface clear of its own shadow).
    enum class DepthFilter { Min, Max, Average, Midpoint };

    int xres = 640, yres = 480;
    float pixelAspect = 1.0f;
    float frameAspect = -1.0f; // negative: from the format
    bool screenWindowSet = false;
    float screenWindow[4] = {-1, 1, -1, 1};
    float crop[4] = {0, 1, 0, 1};
    bool perspective = false;
    float fov = 90.0f;
    float nearClip = RI_EPSILON, farClip = RI_INFINITY;
    float xSamples = 2, ySamples = 2;
    RtFilterFunc filter = &RiGaussianFilter;
    float filterWidth[2] = {2, 2};
    float gain = 1.0f, gamma = 1.0f;
    bool haveBackground = false;
    float background[3] = {0, 0, 0};
    std::string backgroundTexture;                // stretched over the frame behind everything; empty for none
    std::shared_ptr<const DlImagerShader> imager; // a compiled imager shader; null when none runs
    std::vector<DlDisplayRequest> displays;
    // The shader path starts as the default folders (see DlSearchPath).
    std::vector<std::string> shaderPath{DlSearchPath::kDefault};
    std::vector<std::string> texturePath, archivePath, proceduralPath;
    int bucketSize[2] = {16, 16};
    std::string bucketOrder = "horizontal";
    int (*stopper)() = nullptr;
    void (*progress)(float) = nullptr;
    int maxDepth = 2;
    float relativeDetail = 1;
    float shutterOpen = 0, shutterClose = 0;
    float fStop = RI_INFINITY, focalLength = 1, focalDistance = 1;
    DepthFilter depthFilter = DepthFilter::Min;
    int threads = 0;      // 0: one per hardware thread
    DlShaderValues given; // every option parameter as "option:parameter", for shaders to ask

    // Option "shadow" "bias"; negative when it was not given.
    float shadowBias() const;
    // The filter of a "depthfilter" name; false for a name that is none.
    static bool depthFilterNamed(const std::string& name, DepthFilter& out);
    // The threads a render uses: the option, else one per hardware thread.
    int threadCount() const;

    bool depthOfField() const { return fStop < RI_INFINITY; }
    float effectiveFrameAspect() const;
    // The screen window, from the frame aspect when none was given.
    void screen(float out[4]) const;
    // Crop window in pixels: [x0, x1) x [y0, y1).
    void cropPixels(int& x0, int& x1, int& y0, int& y1) const;
};
