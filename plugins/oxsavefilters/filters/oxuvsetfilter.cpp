#include "oxuvsetfilter.h"

OxUVSetFilter::OxUVSetFilter() : OxPresetSaveFilter(tr("UV Preset...")) {}
