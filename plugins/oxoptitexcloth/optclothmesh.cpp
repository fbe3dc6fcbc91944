/*
 * Shows a garment's stitches and buttons as extra geometry on top of its own mesh. The mesh
 * remembers how many facets and UV points are its own; getModifiableGeom() cuts it back to those,
 * clones it and appends the engine's stitch meshes to the clone. That takes two passes over the
 * stitch shapes, vertices and UV points first, then faces, joined by one StitchMaps per shape that
 * translates engine indices into mesh indices. Saving keeps the base counts, so that loading can
 * cut the mesh back in the same way.
 */
#include "optclothmesh.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optmapadoption.h"
#include "oxassertcast.h"
#include "oxdefaultmaterial.h"
#include "oxinfile.h"
#include "oxmatrix3.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxvertexmap.h"

#include <QHash>
#include <QPair>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Copies of a button vertex: [1] on the bottom face, [2] and [3] the top and
// bottom copies on the rim ([0] is not read).
using OxButtonVertIndices = std::array<int, 4>;

// Closer than this, two button corners are one.
constexpr float kMergeDistance = 0.0001f;
// Buttons larger than this are not shown.
constexpr float kLargestButton = 100.0f;

OxVec3 vec3(const float* p)
{
    return {p[0], p[1], p[2]};
}

// One face of these (vertex, UV) corners.
void addCorners(OxPolyMesh& geom, std::initializer_list<std::pair<int, int>> corners)
{
    geom.startFace();
    for (const auto& corner : corners)
        geom.addFaceEdge(corner.first, corner.second);
    geom.finishFace();
}

} // namespace

// What the first pass made of one stitch mesh, for the second.
struct OptClothMesh::StitchMaps {
    // Stays false for a button too large to show, which tells the second pass to add no faces.
    bool made = false;
    // Engine vertex index to mesh vertex index; for a button this is the top face's copy.
    QHash<int, int> vertices;
    QHash<int, OxButtonVertIndices> buttonVertices;
    QHash<int, int> uvs;
};

OptClothMesh::OptClothMesh() = default;

OptClothMesh::~OptClothMesh() = default;

OxVertexMesh* OptClothMesh::clone() const
{
    auto* copy = new OptClothMesh;
    copy->copyVerticesFrom(*this);
    copy->copyFacetsFrom(*this);
    copy->m_drapeShown = m_drapeShown;
    copy->m_owner = m_owner;
    copy->m_baseUVs = m_baseUVs;
    copy->m_baseTris = m_baseTris;
    copy->m_baseQuads = m_baseQuads;
    copy->m_basePolys = m_basePolys;
    copy->m_baseVertices = m_baseVertices;
    copy->m_addedVertices = m_addedVertices;
    copy->m_stitchGrouping = m_stitchGrouping;
    // Each mesh deletes its own cloth UV map, so the copy needs a map of its own.
    if (m_clothUVMap)
        copy->setClothUVMap(static_cast<OxVertexMap*>(m_clothUVMap->clone()));
    return copy;
}

void OptClothMesh::setClothUVMap(OxVertexMap* map)
{
    // Must come before the delete: setting the present map again would otherwise destroy it and
    // keep a dangling pointer.
    if (map == m_clothUVMap)
        return;
    delete m_clothUVMap;
    m_clothUVMap = map;
    if (map)
        map->setParent(this);
}

void OptClothMesh::setDrapeGeometry(bool show, bool restore)
{
    // Done ahead of the test for an unchanged flag, so a caller can have the counts cut back even
    // when the drape is already hidden.
    if (restore && !show)
        restoreBaseCounts(*this);
    if (show == m_drapeShown)
        return;
    m_drapeShown = show;
    if (m_owner)
        m_owner->rebuildGeometry();
}

// The first call records the counts, where a negative member means not recorded yet, and later
// calls cut the geometry back to them. With 200 triangles recorded, a mesh of 260 goes back to
// 200, while one of 180 keeps its 180.
void OptClothMesh::restoreBaseCounts(OxPolyMesh& geometry)
{
    // UV points are recorded apart from the facets, because a mesh may have no UV map yet when its
    // facets are counted.
    if (OxMap* uvs = geometry.getUVs()) {
        if (m_baseUVs < 0)
            m_baseUVs = uvs->getNumValues();
        else if (uvs->getNumValues() > m_baseUVs)
            uvs->setNumValues(m_baseUVs);
    }
    if (m_baseTris < 0 || m_baseQuads < 0 || m_basePolys < 0) {
        m_baseTris = geometry.getNumTris();
        m_baseQuads = geometry.getNumQuads();
        m_basePolys = geometry.getNumPolys();
    } else if (geometry.getNumTris() > m_baseTris || geometry.getNumQuads() > m_baseQuads ||
               geometry.getNumPolys() > m_basePolys) {
        geometry.beginEdit(false);
        geometry.setNumTris(qMin(m_baseTris, geometry.getNumTris()));
        geometry.setNumQuads(qMin(m_baseQuads, geometry.getNumQuads()));
        geometry.setNumPolys(m_basePolys);
        geometry.finishEdit();
    }
    // The vertex count is recorded but, unlike the facets, not cut back here.
    if (m_baseVertices < 0)
        m_baseVertices = geometry.getNumVertices();
    // appendVertex() fills this list again during the next rebuild.
    m_addedVertices.clear();
}

// Null when the mesh has no owner, the owner no simulation data or the data no model;
// getModifiableGeom() then returns the mesh as it stands.
CClothModel* OptClothMesh::boundModel() const
{
    OptClothSimulationData* data = m_owner ? m_owner->getSimulationData() : nullptr;
    return data ? data->getModel() : nullptr;
}

// Engine (world) positions into the node's space, as the garment modifier
// places them.
OxMatrix3 OptClothMesh::engineToNode() const
{
    OxElement* object = m_owner ? m_owner->getElementParent() : nullptr;
    const auto* node = object && object->inherits("OxObject") ? qobject_cast<OxNode*>(object->getElementParent()) : nullptr;
    // Outside a node there is no placement to undo, so a default matrix is returned.
    if (!node)
        return OxMatrix3();
    return node->getWSTransform().inverse() * OxMatrix3::translation(node->getOrigin());
}

const OxPolyMesh* OptClothMesh::getModifiableGeom()
{
    CClothModel* model = boundModel();
    if (!model)
        return this;
    // Comes before the clone, so that the working copy starts without facets from an earlier
    // drape.
    restoreBaseCounts(*this);
    if (!m_drapeShown)
        return this;
    // The qualified call bypasses this class's own clone(), as the working copy needs just the
    // polygon mesh. The pointer returned below is good until the next call replaces the copy.
    m_working.reset(static_cast<OxPolyMesh*>(OxPolyMesh::clone()));
    OxPolyMesh& geom = *m_working;
    if (!geom.getUVs())
        geom.addUVSet(new OxMap(OxMap::Pnt2Map));
    const OxMatrix3 toNode = engineToNode();
    model->RenumberVertices();
    model->RebuildStitchShapes();
    // Indexed like the sub-shapes, so the second pass finds what the first made; entries of shapes
    // that are not stitch meshes stay empty.
    std::vector<StitchMaps> maps(size_t(model->SubShapeCount()));
    for (int s = 0; s < model->SubShapeCount(); ++s) {
        const CShape* stitch = model->SubShape(s);
        if (stitch->Mesh() && stitch->Mesh()->IsStitch())
            addStitchVertices(geom, *stitch, toNode, maps[size_t(s)]);
    }
    // The vertices and UV points of every stitch are in place before the facet edit begins, so the
    // faces can refer to them.
    geom.beginEdit(false);
    for (int s = 0; s < model->SubShapeCount(); ++s) {
        const CShape* stitch = model->SubShape(s);
        if (stitch->Mesh() && stitch->Mesh()->IsStitch())
            addStitchFaces(geom, *stitch, maps[size_t(s)]);
    }
    geom.finishEdit();
    return m_working.get();
}

int OptClothMesh::appendVertex(OxPolyMesh& geom, const OxVec3& position)
{
    m_addedVertices.append(position);
    return geom.addVertex(position);
}

// The first pass over one stitch mesh: its vertices (a button's four times)
// and UV points into `geom`.
void OptClothMesh::addStitchVertices(OxPolyMesh& geom, const CShape& stitch, const OxMatrix3& toNode, StitchMaps& maps)
{
    const CMesh3d& mesh = *stitch.Mesh();
    const bool button = stitch.IsButton();
    const float size = stitch.ButtonSize();
    // The size may be negative, which puts the bottom face on the other side, so its magnitude is
    // what counts.
    if (button && std::abs(size) > kLargestButton)
        return;
    maps.made = true;
    const bool hasNormals = mesh.Normals() && mesh.VertexCount() > 0;
    auto normalOf = [&](int v) { return hasNormals ? vec3(mesh.Normals() + 3 * v) : OxVec3(); };
    const bool hasReference = button && mesh.VertexCount() > 3 && hasNormals;
    // One corner's normal stands for the whole button, so that its bottom is offset in a single
    // direction and stays parallel to the top.
    const OxVec3 reference = hasReference ? normalOf(2) : OxVec3();
    for (int k = 0; k < mesh.VertexCount(); ++k) {
        const OxVec3 position = vec3(mesh.Positions() + 3 * k);
        if (button) {
            bool merged = false;
            // Looks back for the nearest earlier corner at the same place and shares its four
            // copies: if corner 5 lies on corner 2, both map to the same mesh vertices. The search
            // ends at the first match.
            for (int j = k - 1; j >= 0; --j) {
                if ((vec3(mesh.Positions() + 3 * j) - position).length() >= kMergeDistance)
                    continue;
                if (maps.vertices.contains(j) && maps.buttonVertices.contains(j)) {
                    maps.vertices.insert(k, maps.vertices.value(j));
                    maps.buttonVertices.insert(k, maps.buttonVertices.value(j));
                    merged = true;
                }
                break;
            }
            if (merged)
                continue;
        }
        const OxVec3 p = toNode * position;
        const int top = appendVertex(geom, p);
        maps.vertices.insert(k, top);
        if (!button)
            continue;
        const int topRim = appendVertex(geom, p);
        OxVec3 normal = normalOf(k);
        if (hasReference && (normal - reference).length() > kMergeDistance)
            normal = reference;
        // The offset is made in engine space, before the transform, because normal and size belong
        // to that space. A corner at height 10 with normal (0, 1, 0) and size 2 gets its bottom at
        // 8.
        const OxVec3 q = toNode * (position - normal * size);
        const int bottom = appendVertex(geom, q);
        const int bottomRim = appendVertex(geom, q);
        // The order matters to addStitchFaces(), which reads the copies by position. The rim has
        // its own copies, so its walls share no vertices with the top and bottom faces.
        maps.buttonVertices.insert(k, OxButtonVertIndices{top, bottom, topRim, bottomRim});
    }
    // UV points through the first texture entry's transform (row vectors,
    // as the core's matrices: (u, v, 0, 1) × T).
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Entries 12 and 13 are the shift: with t[0] = 2, t[4] = 0 and t[12] = 0.5, a u of 0.25
    // becomes 1.0.
    const float* t = mesh.TextureEntries().empty() ? kIdentity : mesh.TextureEntries().front().transform;
    OxMap* uvs = geom.getUVs();
    // New points follow those already in the map: with 400 present, the stitch's UV point 3
    // becomes 403.
    const int first = uvs->getNumValues();
    for (int j = 0; j < mesh.UVCount(); ++j) {
        const float u = mesh.UVPoints()[2 * j];
        const float v = mesh.UVPoints()[2 * j + 1];
        uvs->appendPnt2Value(OxPnt2(u * t[0] + v * t[4] + t[12], u * t[1] + v * t[5] + t[13]));
        maps.uvs.insert(j, first + j);
    }
}

QString OptClothMesh::stitchMaterialName(const QString& stitchName, bool grouping, bool button)
{
    QString name = stitchName;
    // Grouping gives related stitches one material: "SubSegStitch__Hem_3_Symmetric" becomes
    // "SubSegStitch__Hem_3", then "Hem_3", then "Hem". The prefix has to go before the cut, since
    // it contains underscores itself.
    if (grouping) {
        name.remove(QStringLiteral("_Symmetric"));
        name.remove(QStringLiteral("SubSegStitch__"));
        const int cut = name.indexOf(QLatin1Char('_'));
        if (cut >= 0)
            name.truncate(cut);
        // A name that starts with an underscore at this point, such as "_3", is cut to nothing and
        // takes the general name.
        if (name.isEmpty())
            name = button ? QStringLiteral("Buttons") : QStringLiteral("Stitches");
    }
    return name;
}

// The owner's material of the stitch's name (spaced, else as named), made
// when it has none.
int OptClothMesh::stitchMaterialIndex(const CShape& stitch)
{
    // The owner is not null here: getModifiableGeom() goes on only with a model, and boundModel()
    // gets that through the owner.
    const QString plain = stitchMaterialName(QString::fromStdString(stitch.Mesh()->Name()), m_stitchGrouping, stitch.IsButton());
    QString spaced = plain;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    int index = m_owner->findMaterialIndex(spaced);
    if (index < 0)
        index = m_owner->findMaterialIndex(plain);
    // Made under the spaced name, which is looked up first: "Left_Cuff" adds "Left Cuff", and the
    // next stitch of that name finds it.
    if (index < 0)
        index = m_owner->addMaterial(new OxDefaultMaterial(spaced));
    return index;
}

// The second pass over one stitch mesh: its faces, a button's bottom and rim
// too, in its material.
void OptClothMesh::addStitchFaces(OxPolyMesh& geom, const CShape& stitch, const StitchMaps& maps)
{
    // Ahead of the test below, so a button too large to show still has its material on the owner.
    geom.activateMaterial(stitchMaterialIndex(stitch));
    if (!maps.made)
        return;
    const CMesh3d& mesh = *stitch.Mesh();
    const bool button = stitch.IsButton() && !maps.buttonVertices.isEmpty();
    // Counts how many triangles use each edge; an edge used once lies on the rim. Triangles (0, 1,
    // 2) and (2, 3, 0) share edge 0-2, which counts 2, and leave four rim edges. The smaller index
    // goes first in the key, so both directions count as one edge.
    QHash<QPair<int, int>, int> edgeUses;
    for (int f = 0; button && f < mesh.FaceCount(); ++f)
        for (int c = 0; c < 3; ++c) {
            const int a = mesh.Face(f)[c], b = mesh.Face(f)[(c + 1) % 3];
            ++edgeUses[qMakePair(qMin(a, b), qMax(a, b))];
        }
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* corners = mesh.Face(f);
        const int* uvCorners = mesh.UVFace(f);
        auto uvOf = [&](int c) { return uvCorners ? maps.uvs.value(uvCorners[c], -1) : -1; };
        auto addFace = [&](auto vertexOf) {
            geom.startFace();
            for (int c = 0; c < 3; ++c) {
                const int vertex = vertexOf(corners[c]);
                // A corner without a mesh vertex or UV point is left out, so a stitch mesh without
                // UV faces adds no corners.
                if (vertex >= 0 && uvOf(c) >= 0)
                    geom.addFaceEdge(vertex, uvOf(c));
            }
            geom.finishFace();
        };
        addFace([&](int v) { return maps.vertices.value(v, -1); });
        if (!button)
            continue;
        addFace([&](int v) { return maps.buttonVertices.contains(v) ? maps.buttonVertices.value(v)[1] : -1; });
        for (int c = 0; c < 3; ++c) {
            const int a = corners[c], b = corners[(c + 1) % 3];
            if (edgeUses.value(qMakePair(qMin(a, b), qMax(a, b))) != 1)
                continue;
            // Both ends need their copies and UV points, as the wall uses them all.
            if (!maps.buttonVertices.contains(a) || !maps.buttonVertices.contains(b) || uvOf(c) < 0 || uvOf((c + 1) % 3) < 0)
                continue;
            const OxButtonVertIndices A = maps.buttonVertices.value(a);
            const OxButtonVertIndices B = maps.buttonVertices.value(b);
            const int uvA = uvOf(c), uvB = uvOf((c + 1) % 3);
            // Two triangles make the wall between the top and bottom copies of the edge. Top and
            // bottom share a UV point, so the wall repeats the texture along the button's edge.
            addCorners(geom, {{A[2], uvA}, {A[3], uvA}, {B[2], uvB}});
            addCorners(geom, {{B[2], uvB}, {A[3], uvA}, {B[3], uvB}});
        }
    }
}

// The base counts go along because the saved mesh may hold more facets than its own. The base
// vertex count is not written; finishLoad() takes it from the loaded mesh if none is recorded.
void OptClothMesh::save(OxOutFile* file)
{
    OxPolyMesh::save(file);
    file->writeBoolSection(SectionDrapeShown, m_drapeShown);
    file->writeIntSection(SectionBaseUVs, m_baseUVs);
    file->writeIntSection(SectionBaseTris, m_baseTris);
    file->writeIntSection(SectionBaseQuads, m_baseQuads);
    file->writeIntSection(SectionBasePolys, m_basePolys);
    file->writeBoolSection(SectionStitchGrouping, m_stitchGrouping);
    if (m_clothUVMap)
        file->writePointerSection(SectionClothUVMap, m_clothUVMap, 0);
}

bool OptClothMesh::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionDrapeShown:
        m_drapeShown = file->readBool();
        return true;
    case SectionBaseUVs:
        m_baseUVs = file->readInt();
        return true;
    case SectionBaseTris:
        m_baseTris = file->readInt();
        return true;
    case SectionBaseQuads:
        m_baseQuads = file->readInt();
        return true;
    case SectionBasePolys:
        m_basePolys = file->readInt();
        return true;
    case SectionStitchGrouping:
        m_stitchGrouping = file->readBool();
        return true;
    case SectionClothUVMap:
        // The map itself arrives through setPointer() under the same section id.
        file->readPointers();
        return true;
    default:
        return OxPolyMesh::loadSection(file, id);
    }
}

void OptClothMesh::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionClothUVMap) {
        OxPolyMesh::setPointer(file, id, index, object);
        return;
    }
    // The mesh becomes the map's owner here, and a map it held before is deleted.
    setClothUVMap(static_cast<OxVertexMap*>(adoptLoadedMap(OxAssertCast<OxVertexMap>(object), this)));
}

int OptClothMesh::finishLoad(OxInFile* file)
{
    // The sections have been read by now: counts they supplied cut the mesh back, and counts still
    // negative are taken from the loaded geometry.
    restoreBaseCounts(*this);
    return OxPolyMesh::finishLoad(file);
}
