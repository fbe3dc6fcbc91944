#pragma once

#include <memory>
#include <vector>

class LuImageFilter;

// The editor's seven filters in list order: Blur, Soften, Sharpen,
// Edge Detect, Emboss, Convert To Gray, Invert Colors. Each layer gets its
// own set.
std::vector<std::unique_ptr<LuImageFilter>> luMakeImageFilterSet();
