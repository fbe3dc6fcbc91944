#pragma once

#include <QString>

// The fixed text of the preset script library `name` ("posefilterfunctions",
// "lightfilterfunctions2" ...), lines ended by CR LF; empty for a name that
// is not one of the libraries (names compare byte for byte).
QString presetScriptText(const QString& name);
