#pragma once

#include <QString>

class CSimParams;

namespace oxtest {

// Scene files of garments, written through the open scene (left empty).
// Fatal failures end a writer: call it inside ASSERT_NO_FATAL_FAILURE.

// A garment "Dress" whose node holds two style categories (Sleeves, Collar)
// and two style shapes, the second under an index without descriptor.
void writeStyledGarmentFile(const QString& path);
// An earlier file's cloth scene data holding the fabric `params` (15813).
void writeFabricSceneFile(const QString& path, const CSimParams& params);
// The garment "Skirt" draped: its modifier enabled with the engine's
// positions, drape geometry shown, a cloth UV map, node data and the cloth
// scene data.
void writeDrapedGarmentFile(const QString& path);

} // namespace oxtest
