#pragma once

#include <QLatin1String>

// Names the shaping components store or compare.
namespace OxEzKeys {
// The element data that holds an element's shape mixers.
const QLatin1String kMixersData("OxEzMixers");
// Undo captions: compared with the stack's caption, so spelled once.
const char* const kMixerDragCaption = "Mixer Drag";
const char* const kShapeMixingCaption = "Shape Mixing";
} // namespace OxEzKeys
