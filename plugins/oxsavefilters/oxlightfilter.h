#pragma once

#include "oxnodepresetfilter.h"

struct OxNodePresetKind;

// The "Light(s) Preset..." preset save filter: the scene's lights, all or the
// selected ones, as a preset that recreates them.
class OxLightFilter : public OxNodePresetFilter {
    Q_OBJECT
public:
    OxLightFilter();

    // The light preset's texts, settings group and range.
    static const OxNodePresetKind& kind();

protected:
    OxFileIOFrame* createFrame() override;
};
