/*
 * Shows the shared node preset options for the kind OxLightFilter gives.
 */
#include "oxlightfilterframe.h"

#include "oxlightfilter.h"

OxLightFilterFrame::OxLightFilterFrame() : OxNodePresetFrame(OxLightFilter::kind()) {}
