#pragma once

// The fixed texts of the preset script libraries "uvsetfilterfunctions" and
// "uvsetfilterfunctions2" (lines ended by CR LF), as presetScriptText gives
// them.
extern const char kUVSetFilterFunctions[];
extern const char kUVSetFilterFunctions2[];
