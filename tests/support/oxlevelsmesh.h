#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class OxMaterial;
class OxMRMMesh;
class OxNode;
class OxPolyMesh;

namespace oxtest {

// A level of a test mesh: its name and the labels of its UV sets.
struct MeshLevel {
    QString name;
    QStringList uvSets;
};

// A strip of quads with one facet set per level (the first is the mesh's
// "Base", whatever its name): level i holds i + 1 quads,
// the first set is active. Every quad uses material 0.
OxMRMMesh* makeLevelsMesh(std::initializer_list<MeshLevel> levels);
// Levels "Base", "Medium" and "Low" of one quad, two and three, each with the UV set "uv".
OxMRMMesh* makeBaseMediumLow();
// A strip of `quads` quads with one UV set per label (no UV set without labels).
OxPolyMesh* makeUvSetsMesh(int quads, const QStringList& uvSets);
// A scene node `name` whose object shows `mesh` in `materials`; added to the scene.
OxNode* addMeshProp(const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials);

// Two props added to the scene: "tower" over makeBaseMediumLow in the
// material "paint", whose colour map is a small image written to `mapPath`,
// and "plank", one quad in "wood". The tower's mesh; null when the image
// cannot be written.
OxMRMMesh* addTowerAndPlank(const QString& mapPath);

} // namespace oxtest
