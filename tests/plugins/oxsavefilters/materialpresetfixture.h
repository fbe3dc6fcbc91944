#pragma once

#include <QString>
#include <QStringList>

class OxDefaultMaterial;
class OxNode;
class OxShape;

namespace oxtest {

// The text of a file, empty when it cannot be read.
QString readPresetFile(const QString& path);
void writePresetFile(const QString& path, const QString& text);
// The lines of `text` that start with `start`.
QStringList presetLinesStartingWith(const QString& text, const QString& start);
// The preset with the two parts of the library "materialfilterfunctions"
// standing as their names, as the golden fixtures hold it.
QString presetWithoutMaterialLibraries(QString text);
// Whether node accepts the preset as a script (its syntax only).
void expectPresetParses(const QString& path);

// A prop named `name` in the scene with one shape per label.
OxNode* addMaterialProp(const QString& name, const QStringList& shapeLabels);
OxShape* propShape(OxNode* prop, int index);
// A default material named `name` with the given diffuse colour on `shape`.
OxDefaultMaterial* addPropMaterial(OxShape* shape, const QString& name, const char* colour = "#808080");

} // namespace oxtest
