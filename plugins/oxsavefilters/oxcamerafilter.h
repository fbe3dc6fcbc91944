#pragma once

#include "oxnodepresetfilter.h"

struct OxNodePresetKind;

// The "Camera(s) Preset..." preset save filter: the scene's cameras, all or
// the selected ones, as a preset that recreates them.
class OxCameraFilter : public OxNodePresetFilter {
    Q_OBJECT
public:
    OxCameraFilter();

    // The camera preset's texts, settings group and range.
    static const OxNodePresetKind& kind();

protected:
    OxFileIOFrame* createFrame() override;
};
