#pragma once

#include <QString>

namespace oxtest {

// The examples' garment for the sample figure: a poncho "Poncho" of four
// panels (Front, Back, Left, Right) sewn at the sides, with a hole for the
// head, flat above the figure's shoulders, saved at `path` (the scene is left empty).
void writeSampleGarmentFile(const QString& path);

} // namespace oxtest
