/*
 * Carries its own copy of the conversion options along with the render settings, so the caller's
 * options may change or go away after construction.
 */
#pragma once

#include "oxrendersettings.h"
#include "oxtextureconvertoroptions.h"

// Render settings of a texture-conversion pass.
class OXCORE_EXPORT OxTextureConvertorSettings : public OxRenderSettings {
public:
    OxTextureConvertorSettings(OxRenderer* renderer, const OxTextureConvertorOptions& options)
        : OxRenderSettings(renderer, nullptr), m_options(options)
    {
    }
    const OxTextureConvertorOptions& getConvertorOptions() const { return m_options; }

private:
    OxTextureConvertorOptions m_options;
};
