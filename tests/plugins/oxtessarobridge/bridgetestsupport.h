#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class OxMaterial;
class OxSkeleton;
class OxTestFolder;
class OxNode;
class OxTexture;

namespace bridgetest {

// Imports the test figure written into `folder` with the staged figure
// importer; null when the importer or the import fails.
OxSkeleton* importTestFigure(OxTestFolder& folder);

// Runs the Python reader and writer of bridge records with `arguments`.
QString runRecordScript(const QStringList& arguments, QString* error = nullptr);
// The record of `node` written into a buffer of its writer's size, as the
// Python reader parses it; `size` gets the writer's size.
QJsonObject parsedRecord(OxNode* node, int* size = nullptr);
// The incoming record Python writes for `caseName`.
QByteArray incomingRecord(const QString& caseName);
// Whether PIL opens and decodes the image at `path`.
bool pillowDecodes(const QString& path);

} // namespace bridgetest
