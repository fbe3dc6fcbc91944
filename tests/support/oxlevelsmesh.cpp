/*
 * Builds strips of quads, plain or with several levels of detail, and props that show them in the
 * scene. Every strip has the same 18 vertices, and only the facets decide how many quads it shows.
 * The vertices are added once, before any facets; each level then opens an edit, and buildStrip()
 * sets the UVs, adds the quads and closes it.
 */
#include "oxlevelsmesh.h"

#include "oxdefaultmaterial.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxmrmmesh.h"
#include "oxnode.h"
#include "oxscene.h"

#include <QImage>

namespace oxtest {

namespace {

// The vertices and UVs cover 9 rows, enough for 8 quads. This bounds `quads` in makeUvSetsMesh()
// and the number of levels in makeLevelsMesh(), whose level i needs i + 1 quads.
constexpr int kMaxQuads = 8;

OxMap* stripUVs(const QString& label)
{
    auto* uvs = new OxMap(OxMap::Pnt2Map, label);
    for (int r = 0; r <= kMaxQuads; ++r) {
        // Row r takes the indices 2r and 2r + 1, as in addStripVertices(), so a vertex index is
        // also its UV index. V reaches 1 only at row 8; a strip of one quad ends at 0.125.
        uvs->appendPnt2Value(OxPnt2(0, float(r) / kMaxQuads));
        uvs->appendPnt2Value(OxPnt2(1, float(r) / kMaxQuads));
    }
    return uvs;
}

void addStripVertices(OxPolyMesh& mesh)
{
    for (int r = 0; r <= kMaxQuads; ++r) {
        mesh.addVertex(OxVec3(-1, float(r), 0));
        mesh.addVertex(OxVec3(1, float(r), 0));
    }
}

// Sets the UV sets of the facets built next, then builds `quads` quads.
void buildStrip(OxPolyMesh& mesh, int quads, const QStringList& uvSets)
{
    if (!uvSets.isEmpty())
        mesh.setUVList(stripUVs(uvSets.first()));
    for (int i = 1; i < uvSets.size(); ++i)
        mesh.addUVSet(stripUVs(uvSets.at(i)));
    const bool withUVs = !uvSets.isEmpty();
    for (int r = 0; r < quads; ++r) {
        mesh.activateMaterial(0);
        mesh.startFace();
        // The last two corners are swapped so that the outline goes round the quad instead of
        // crossing itself: r = 1 gives 2, 3, 5, 4.
        for (int v : {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2})
            mesh.addFaceEdge(v, withUVs ? v : -1, -1);
        mesh.finishFace();
    }
    // Ends the edit that the caller began, so each call needs a beginEdit() of its own.
    mesh.finishEdit();
}

} // namespace

OxMRMMesh* makeLevelsMesh(std::initializer_list<MeshLevel> levels)
{
    auto* mesh = new OxMRMMesh;
    addStripVertices(*mesh);
    int level = 0;
    for (const MeshLevel& each : levels) {
        // The first level fills the set a new mesh already has, which is why its name goes unused.
        if (level > 0)
            mesh->createFacetSet(each.name);
        mesh->beginEdit(true);
        buildStrip(*mesh, level + 1, each.uvSets);
        ++level;
    }
    return mesh;
}

OxMRMMesh* makeBaseMediumLow()
{
    const QStringList uvs{QStringLiteral("uv")};
    return makeLevelsMesh(
        {MeshLevel{QString(), uvs}, MeshLevel{QStringLiteral("Medium"), uvs}, MeshLevel{QStringLiteral("Low"), uvs}});
}

OxMRMMesh* addTowerAndPlank(const QString& mapPath)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Saved before anything is built, so a failure leaves the scene untouched, and the file is
    // there when the colour map is loaded from it.
    if (!picture.save(mapPath))
        return nullptr;
    auto* paint = new OxDefaultMaterial(QStringLiteral("paint"));
    paint->setColorMap(OxImageMgr::sharedImage(mapPath));
    OxMRMMesh* levels = makeBaseMediumLow();
    addMeshProp(QStringLiteral("tower"), levels, {paint});
    addMeshProp(QStringLiteral("plank"), makeUvSetsMesh(1, {QStringLiteral("uv")}),
                {new OxDefaultMaterial(QStringLiteral("wood"))});
    // By now the tower's object owns the mesh; the caller may use the pointer but must not delete
    // it.
    return levels;
}

OxPolyMesh* makeUvSetsMesh(int quads, const QStringList& uvSets)
{
    auto* mesh = new OxPolyMesh;
    addStripVertices(*mesh);
    mesh->beginEdit(true);
    buildStrip(*mesh, quads, uvSets);
    return mesh;
}

OxNode* addMeshProp(const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials)
{
    auto* node = new OxNode(name);
    node->setLabel(name);
    node->setObject(makeMeshObject(name, name, mesh, materials));
    oxScene->addNode(node);
    return node;
}

} // namespace oxtest
