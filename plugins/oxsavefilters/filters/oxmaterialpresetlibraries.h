#pragma once

#include <QString>

// The fixed texts of the preset script libraries "materialfilterfunctions"
// and "materialfilterfunctions2" (lines ended by CR LF), shared by the
// materials and shader presets, as presetScriptText gives them.
QString materialFilterFunctions();
extern const char kMaterialFilterFunctions2[];
