/*
 * Gives the shared node preset frame the camera filter's kind; nothing else differs.
 */
#include "oxcamerafilterframe.h"

#include "oxcamerafilter.h"

OxCameraFilterFrame::OxCameraFilterFrame() : OxNodePresetFrame(OxCameraFilter::kind()) {}
