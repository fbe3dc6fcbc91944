#include "oxrendersettings.h"

OxRenderSettings::OxRenderSettings(OxRenderer* renderer, const OxRenderOptions* options)
    : m_renderer(renderer), m_options(options)
{
}

OxRenderSettings::~OxRenderSettings() = default;
