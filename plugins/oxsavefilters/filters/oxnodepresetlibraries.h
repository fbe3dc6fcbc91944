#pragma once

// The fixed texts of the preset script libraries "lightfilterfunctions",
// "lightfilterfunctions2", "camerafilterfunctions" and
// "camerafilterfunctions2" (lines ended by CR LF), as presetScriptText
// gives them.
extern const char* const kLightFilterFunctions;
extern const char* const kLightFilterFunctions2;
extern const char* const kCameraFilterFunctions;
extern const char* const kCameraFilterFunctions2;
