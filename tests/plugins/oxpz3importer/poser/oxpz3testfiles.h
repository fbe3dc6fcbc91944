#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "oxposerfigure.h"
#include "oxtestfolder.h"

class OxPZ3Importer;

namespace oxpz3test {

// Reads the file with default options; the importer's code.
unsigned importFile(OxPZ3Importer& importer, const QString& path);
// Everything logged since the last call (messages of the import).
QString takeLog();

// One vertex of a binary morph and its offset.
struct MorphDelta {
    qint32 vertex;
    float x, y, z;
};
// A binary morph file with one entry: morph `morph` of actor `actor` moving
// the vertices by their offsets.
QByteArray binaryMorphFile(const QByteArray& morph, const QByteArray& actor, const QVector<MorphDelta>& deltas);

} // namespace oxpz3test
