#include "oxlightfilter.h"

OxLightFilter::OxLightFilter() : OxPresetSaveFilter(tr("Light(s) Preset...")) {}
