#include "oxcamerafilter.h"

OxCameraFilter::OxCameraFilter() : OxPresetSaveFilter(tr("Camera(s) Preset...")) {}
