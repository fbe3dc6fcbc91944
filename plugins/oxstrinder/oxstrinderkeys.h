#pragma once

#include <QLatin1String>

// Names the Strinder plug-in stores, looks up or shows, spelled once.
namespace OxStrinderKeys {
const QLatin1String kElementDataName("StrinderData");
const QLatin1String kLayerName("StrinderLayer");
// Element data of older versions that a loaded Strinder node drops.
const QLatin1String kSpatialDataName("Spatial Data");
// Float properties whose labels hold this word travel in the transform part.
const QLatin1String kScaleWord("scale");
// Undo captions of a recorded drag and of frames filled in a row.
const QLatin1String kRecordCaption("Strindering");
const QLatin1String kFillFramesCaption("Strinder Fill Frames");
} // namespace OxStrinderKeys
