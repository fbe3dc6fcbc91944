/*
 * Hands the translated name "Shader Preset..." to the base class and adds nothing else.
 */
#include "oxshaderfilter.h"

OxShaderFilter::OxShaderFilter() : OxPresetSaveFilter(tr("Shader Preset...")) {}
