#pragma once

#include <QLatin1String>

// Names the Strinder plug-in stores, looks up or shows, spelled once.
namespace OxStrinderKeys {
constexpr QLatin1String kElementDataName("StrinderData");
constexpr QLatin1String kLayerName("StrinderLayer");
// Element data of older versions that a loaded Strinder node drops.
constexpr QLatin1String kSpatialDataName("Spatial Data");
// Float properties whose labels hold this word travel in the transform part.
constexpr QLatin1String kScaleWord("scale");
// Undo captions of a recorded drag and of frames filled in a row.
constexpr QLatin1String kRecordCaption("Strindering");
constexpr QLatin1String kFillFramesCaption("Strinder Fill Frames");
} // namespace OxStrinderKeys
