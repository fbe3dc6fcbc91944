#pragma once

#include <QString>

// The fixed texts of the preset script libraries "lightfilterfunctions",
// "lightfilterfunctions2", "camerafilterfunctions" and
// "camerafilterfunctions2" (lines ended by CR LF), as presetScriptText
// gives them.
QString lightFilterFunctions();
QString lightFilterFunctions2();
QString cameraFilterFunctions();
QString cameraFilterFunctions2();
