/*
 * Passes the preset base class this filter's translated description.
 */
#include "oxcharacterfilter.h"

OxCharacterFilter::OxCharacterFilter() : OxPresetSaveFilter(tr("Character Preset...")) {}
