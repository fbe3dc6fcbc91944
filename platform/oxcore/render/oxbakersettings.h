/*
 * Adds a private copy of the bake options to the render settings, so later changes to the caller's
 * options do not reach it.
 */
#pragma once

#include "oxbakeroptions.h"
#include "oxrendersettings.h"

// Render settings of a bake pass.
class OXCORE_EXPORT OxBakerSettings : public OxRenderSettings {
public:
    OxBakerSettings(OxRenderer* renderer, const OxBakerOptions& options) : OxRenderSettings(renderer, nullptr), m_options(options)
    {
    }
    const OxBakerOptions& getBakerOptions() const { return m_options; }

private:
    OxBakerOptions m_options;
};
