#pragma once

#include <QByteArray>
#include <QString>

#include "oxposerfigure.h"
#include "oxtestfolder.h"

class OxPZ3Importer;

namespace oxpz3test {

// Reads the file with default options; the importer's code.
unsigned importFile(OxPZ3Importer& importer, const QString& path);
// Everything logged since the last call (messages of the import).
QString takeLog();

} // namespace oxpz3test
