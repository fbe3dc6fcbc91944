/*
 * Passes the preset base class this filter's translated description.
 */
#include "oxposefilter.h"

OxPoseFilter::OxPoseFilter() : OxPresetSaveFilter(tr("Pose Preset...")) {}
