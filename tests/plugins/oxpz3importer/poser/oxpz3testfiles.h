#pragma once

#include <QByteArray>
#include <QString>

#include "oxtestfolder.h"

class OxPZ3Importer;

namespace oxpz3test {

// The test figure's geometry: one quad per body part in groups hip, abdomen,
// chest, head, lArm and rArm; materials Skin (arms, head) and Shirt.
QByteArray figureObj();
// The test figure: six actors with origins and end points in Poser units,
// geometry from :Runtime:Geometries:test:fig.obj.
QByteArray figureCr2();
// Reads the file with default options; the importer's code.
unsigned importFile(OxPZ3Importer& importer, const QString& path);
// Everything logged since the last call (messages of the import).
QString takeLog();

} // namespace oxpz3test
