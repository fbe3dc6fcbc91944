/*
 * Passes the preset base class this filter's translated description.
 */
#include "oxmaterialsfilter.h"

OxMaterialsFilter::OxMaterialsFilter() : OxPresetSaveFilter(tr("Materials Preset...")) {}
