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
// A strip of `quads` quads with one UV set per label (no UV set without labels).
OxPolyMesh* makeUvSetsMesh(int quads, const QStringList& uvSets);
// A scene node `name` whose object shows `mesh` in `materials`; added to the scene.
OxNode* addMeshProp(const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials);

} // namespace oxtest
