#pragma once

#include "dldisplay.h"
#include "dlshadowmap.h"

// Collects the depth of an image and writes it with the camera that took it,
// the form both depth files ("zfile") and shadow maps ("shadow") take.
class DlDepthMapDisplay : public DlDisplay {
public:
    DlDepthMapDisplay(const std::string& path, const DlFrameInfo& frame);
    bool writeBucket(int x, int y, int w, int h, const float* rgba, const float* depth) override;
    bool close(std::string* error) override;

private:
    std::string m_path;
    DlShadowMap m_map;
};
