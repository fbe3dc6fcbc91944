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

// A prop "Test Prop" of eight vertices, each with its UV: material 0 holds
// a quad and a pentagon, material 1 two triangles, and one triangle names a
// material index the shape does not have. The node owns everything.
OxNode* makeTestProp(OxMaterial* first, OxMaterial* second);
// Imports the test figure written into `folder` with the staged figure
// importer; null when the importer or the import fails.
OxSkeleton* importTestFigure(OxTestFolder& folder);
// The texture of a 4 x 4 PNG image written at `path` in `color`.
OxTexture* writeImageMap(const QString& path, unsigned int color);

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
