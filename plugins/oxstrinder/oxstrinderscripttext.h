#pragma once

#include <QString>

// The fixed texts of a Strinder preset script, by key: "strinderfunctions1"
// (the head, which ends by opening the list of layer titles) and
// "strinderfunctions2" (the middle, which closes it and starts the preset).
// Keys compare exactly; an unknown key gives an empty text.
QString lookupScriptText(const QString& key);

// The head of the preset's createLayers( aLayerNames, bReplace ): finds the
// selected item and the Strinder pane, warns when either is missing, clears
// layers, and leaves the function and the found-both block open for the
// layer sections.
QString strinderCreateLayersHead();
