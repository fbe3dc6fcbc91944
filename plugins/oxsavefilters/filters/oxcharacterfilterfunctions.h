#pragma once

#include <QString>

// The preset script libraries of the character presets, lines ended by CR LF.
// "characterfilterfunctions_1" ends inside buildMaterial, just after the
// opening brace of the switch the filter fills with one case per material
// type; "characterfilterfunctions_2" closes that switch and defines begin().
QString characterFilterFunctions1();
QString characterFilterFunctions2();
