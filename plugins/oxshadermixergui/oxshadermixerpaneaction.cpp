/*
 * Names the pane class that the base action works on.
 */
#include "oxshadermixerpaneaction.h"

OxShaderMixerPaneAction::OxShaderMixerPaneAction() : OxPaneAction("OxShaderMixerPane") {}

OxShaderMixerPaneAction::~OxShaderMixerPaneAction() = default;
