#pragma once

#include <QString>

#include <QList>
#include <cstdint>

class CSimParams;
class OStitch;

namespace oxtest {

struct Garment;

// A stitch over model vertices 0, 1 → 6, 7 with the point set's, display
// and (for a button) button values set, and values at its points or none.
OStitch* makeStitch(const QString& name, uint32_t flags, bool withValues);
// Gives the garment's shape a pattern: materials Front and Back with panels
// (friction 0.25 and 0.75) and three stitches, the last a button, in its
// simulation data, with stored garment values (time step 0.02, 70
// iterations) and vertex bytes 1, 0, 1. Returns the stitches.
QList<OStitch*> buildPattern(const Garment& garment);
// The pattern of buildPattern on the garment "Skirt".
void writePatternFile(const QString& path);
// The garment "Skirt" of makeGarment with simulation data of an earlier
// version, which also held the garment's UV set as its cloth map (15817).
void writeLegacyClothMapFile(const QString& path);

// Scene files of garments, written through the open scene (left empty).
// Fatal failures end a writer: call it inside ASSERT_NO_FATAL_FAILURE.

// A garment "Dress" whose node holds two style categories (Sleeves, Collar;
// styles Long and Short, Short current)
// and two style shapes, the second under an index without descriptor.
void writeStyledGarmentFile(const QString& path);
// Three garments standing side by side, each with one panel: Shirt (layer
// 1), Dress (layer 11; the category Length, its Short shape filed under
// ::Short and a twice as long one under ::Long) and Coat (layer 21).
void writeLayeredGarmentsFile(const QString& path);
// An earlier file's cloth scene data holding the fabric `params` (15813).
void writeFabricSceneFile(const QString& path, const CSimParams& params);
// The garment "Skirt" draped: its modifier enabled with the engine's
// positions, drape geometry shown, a cloth UV map, node data and the cloth
// scene data.
void writeDrapedGarmentFile(const QString& path);

// A garment "Skirt" whose node data holds a collision list of one node, a
// cache folder that is gone later and cached frames, and whose node keeps an
// earlier file's action button.
void writeNodeDataFile(const QString& path);
// A flat garment "Skirt" whose drape cache holds frames 0 to 10, each raising
// and folding it further, saved at frame 5 with its modifier off: only the
// cache beside the scene (written with it) shows the drape.
void writeCachedDrapeScene(const QString& path);

} // namespace oxtest
