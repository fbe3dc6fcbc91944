#pragma once

#include <QString>

// The fixed texts of the preset script libraries "uvsetfilterfunctions" and
// "uvsetfilterfunctions2" (lines ended by CR LF), as presetScriptText gives
// them.
QString uvSetFilterFunctions();
extern const char kUVSetFilterFunctions2[];
