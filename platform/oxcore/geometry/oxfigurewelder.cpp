/*
 * Joins the geometry of nodes, such as a figure's bones, into one mesh under a new shape. The
 * constructors do the whole weld and the accessors only read its result. Normally append gathers
 * node after node into flat lists with one running vertex numbering, where weldedTo joins the
 * seams; with an order file, weldInMapOrder fills the same lists in the file's numbering. After
 * either, build renumbers the vertices, makes the mesh and drops the lists it no longer needs. The
 * first node accepted decides whether the result is polygon or subdivision geometry. unWeld relies
 * on the tables build keeps.
 */
#include "oxfigurewelder.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxgeommap.h"
#include "oxgeomsourcefiledata.h"
#include "oxgroupmap.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpolyweldmap.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxtsharedpointer.h"
#include "oxvertexmap.h"
#include "oxweld.h"

#include "oxprogressspan.h"

#include <QHash>
#include <array>
#include <optional>
#include <vector>

namespace {

// Switches a multi-resolution shape to a level for as long as it lives.
class OxLevelSwitch {
public:
    OxLevelSwitch(OxShape* shape, int level)
    {
        auto* levels = qobject_cast<OxMRMShape*>(shape);
        // A negative level means no switch. m_mesh is set only once a switch has succeeded, so the
        // destructor restores nothing in the other cases.
        OxMRMMesh* mesh = levels && level >= 0 ? levels->getMRMMesh() : nullptr;
        if (!mesh || level == mesh->getActiveFacetSetId())
            return;
        const int previous = mesh->getActiveFacetSetId();
        if (mesh->setActiveFacetSet(level)) {
            m_mesh = mesh;
            m_previous = previous;
        }
    }
    ~OxLevelSwitch()
    {
        if (m_mesh)
            m_mesh->setActiveFacetSet(m_previous);
    }
    OxLevelSwitch(const OxLevelSwitch&) = delete;
    OxLevelSwitch& operator=(const OxLevelSwitch&) = delete;

private:
    OxMRMMesh* m_mesh = nullptr;
    int m_previous = 0;
};

// The values index the three-entry arrays of facet lists, so their order must stay the one in
// which forEachFacet and build go through them.
enum FacetKind { Tri = 0, Quad = 1, Poly = 2 };

FacetKind kindOf(int corners)
{
    return corners == 3 ? Tri : corners == 4 ? Quad : Poly;
}

// Calls `visit(vertices, uvs, normals, corners, material)` for every facet:
// triangles, then quads, then polygons; stops at the first false.
template <class Visit> bool forEachFacet(const OxPolyMesh& mesh, Visit visit)
{
    for (int t = 0; t < mesh.getNumTris(); ++t) {
        const OxTriangle& tri = mesh.getTrisPtr()[t];
        if (!visit(tri.vertex, tri.uv, tri.normal, 3, tri.material))
            return false;
    }
    for (int q = 0; q < mesh.getNumQuads(); ++q) {
        const OxQuad& quad = mesh.getQuadsPtr()[q];
        if (!visit(quad.vertex, quad.uv, quad.normal, 4, quad.material))
            return false;
    }
    for (int p = 0; p < mesh.getNumPolys(); ++p) {
        const OxPolygon& polygon = mesh.getPolysPtr()[p];
        // A polygon's corners lie from `first` on in three parallel arrays, so one offset serves
        // vertices, UVs and normals.
        if (!visit(mesh.getPolyVerticesPtr() + polygon.first, mesh.getPolyUVsPtr() + polygon.first,
                   mesh.getPolyNormalsPtr() + polygon.first, polygon.count, polygon.material))
            return false;
    }
    return true;
}

// One phase's share of the application's progress; none for a welder that
// was given no steps, whose callers report their own.
class PhaseProgress {
public:
    // With no steps the span stays empty, and advance then returns true every time: such a phase
    // neither reports progress nor notices a cancel.
    PhaseProgress(int steps, qint64 items)
    {
        if (steps > 0)
            m_span.emplace(steps, items);
    }
    // False once the user has cancelled.
    bool advance() { return !m_span || m_span->advance(); }

private:
    std::optional<OxProgressSpan> m_span;
};

// The bones in the figure's own order, as the node list weldNodes takes. A null figure gives an
// empty list.
QList<OxNode*> bonesOf(OxSkeleton* figure)
{
    QList<OxBone*> bones;
    if (figure)
        figure->getAllBones(bones);
    QList<OxNode*> nodes;
    for (OxBone* bone : qAsConst(bones))
        nodes.append(bone);
    return nodes;
}

// Must be called once for each facet pushed to Private::facets, with the same kind and in the same
// order, or the group map no longer lines up with the mesh.
void appendGroup(OxGroupMap& map, FacetKind kind, const QString& group)
{
    if (kind == Tri)
        map.appendTri(group);
    else if (kind == Quad)
        map.appendQuad(group);
    else
        map.appendPoly(group);
}

} // namespace

struct OxFigureWelder::Private {
    // The constructors' arguments (see the class comment).
    struct Options {
        bool ignoreInvisible, weldSeams, removeUnused, morphsOnly;
        int level, uvSet, subdLevel;
        int progressSteps = 0;
    };
    explicit Private(const Options& options)
        : ignoreInvisible(options.ignoreInvisible), weldSeams(options.weldSeams), removeUnused(options.removeUnused),
          morphsOnly(options.morphsOnly), level(options.level), uvSet(options.uvSet), subdLevel(options.subdLevel),
          progressSteps(options.progressSteps)
    {
    }
    const bool ignoreInvisible;
    const bool weldSeams;
    const bool removeUnused;
    const bool morphsOnly;
    // Negative leaves each multi-resolution shape at its active level.
    const int level;
    // Negative, or beyond the sets a mesh has, takes the mesh's current UVs.
    const int uvSet;
    // Negative keeps subdivision geometry as a cage; from 0 on it is refined to polygons.
    const int subdLevel;
    const int progressSteps;
    bool cancelled = false;

    // Null until acceptKind has accepted a node, which is also how the other methods tell that
    // nothing was welded.
    std::unique_ptr<OxShape> shape;
    bool subdResult = false;
    bool loggedOtherKind = false;
    bool followsOrder = false;
    QString orderFileProblem;
    OxGroupMap groupMap;
    OxTArray<int> subdTexMap;
    int subdivisionLevel = 1;

    // What the nodes gave, in the appended numbering.
    struct Corner {
        // `vertex` has already been led through weldedTo; `uv` and `normal` are -1 where the
        // corner has none.
        int vertex, uv, normal;
    };
    struct Facet {
        // `first` is an index into `corners`, where the facet's `count` corners lie in a row.
        int first, count, material;
    };
    struct Range {
        int offset, count;
        bool refined;
    };
    QVector<OxVec3> positions;
    // Per appended vertex, the appended vertex it is welded to (itself when none).
    QVector<int> weldedTo;
    QVector<OxPnt2> uvs;
    QString uvLabel;
    bool hasUVs = false;
    QVector<OxVec3> normals;
    std::array<std::vector<Facet>, 3> facets;
    std::vector<Corner> corners;
    // The names in the order first met, which the hash below does not keep.
    QStringList faceGroupOrder;
    QHash<QString, std::array<QVector<int>, 3>> faceGroups;
    // Filled as nodes are appended, so a seam can only be welded to a bone that came earlier.
    QHash<const OxNode*, Range> contributed;
    // Per appended vertex, its vertex in the welded geometry, or -1 for one
    // removed as unused, which keeps its appended position.
    QVector<int> unweldIndex;
    QVector<OxVec3> appendedPositions;

    struct Source {
        OxShape* shape;
        OxTSharedPointer<OxVertexMesh> geometry;
        bool refined;
    };
    // Where a node's UV values and normals start in the welded lists.
    struct Offsets {
        int uvOffset, uvCount, normalOffset, normalCount;
        // Moves a node's own index into the welded list; an index out of range becomes -1. With
        // uvOffset 200 and uvCount 50, 10 gives 210 and 50 gives -1.
        int uv(int index) const { return index >= 0 && index < uvCount ? uvOffset + index : -1; }
        int normal(int index) const { return index >= 0 && index < normalCount ? normalOffset + index : -1; }
    };
    Offsets appendUVsAndNormals(const OxPolyMesh& mesh, const OxMap* uvMap);
    bool evaluate(OxNode* node, Source& source) const;
    bool acceptKind(const OxPolyMesh& mesh);
    int weldedMaterial(const OxShape& source, int index, QVector<int>& materials);
    void weldNodes(const QList<OxNode*>& nodes);
    void append(OxNode* node, int steps);
    void weldToTargets(OxNode* node, const Range& range);
    bool weldInMapOrder(OxSkeleton* figure, const OxGeomMap& map, QString& problem);
    void clear();
    void build();
};

// Finds the geometry a node brings to the weld: its morphs alone, or its cached geometry, refined
// if asked for. Returns false for a node that is to be left out. On true the geometry is an
// OxPolyMesh, which the callers' static casts rely on.
bool OxFigureWelder::Private::evaluate(OxNode* node, Source& source) const
{
    if (!node || (ignoreInvisible && !node->isVisible()))
        return false;
    OxObject* object = node->getObject();
    source.shape = object ? object->getCurrentShape() : nullptr;
    if (!source.shape || !source.shape->getGeometry())
        return false;
    if (morphsOnly) {
        source.geometry.reset(getMorphOnlyGeom(node));
        // getMorphOnlyGeom returns the mesh with a reference for its caller; the shared pointer
        // holds its own, so that one is given back.
        source.geometry->unref();
    } else {
        source.geometry.reset(object->getCachedGeom(*node));
    }
    source.refined = false;
    if (const auto* cage = qobject_cast<const OxSubDMesh*>(source.geometry.get()); cage && subdLevel >= 0) {
        // The refined mesh is made before reset lets go of the cage it is made from. Its vertices
        // are no longer those of the rest geometry, which is why it is marked as refined.
        source.geometry.reset(cage->toPolyMesh(subdLevel));
        source.refined = true;
    }
    return qobject_cast<OxPolyMesh*>(source.geometry.get()) != nullptr;
}

// The first mesh fixes the kind of the result and creates its shape; a subdivision mesh also gives
// its level. Later meshes of the other kind are refused, and only the first refusal of a weld is
// logged.
bool OxFigureWelder::Private::acceptKind(const OxPolyMesh& mesh)
{
    const bool subd = qobject_cast<const OxSubDMesh*>(&mesh) != nullptr;
    if (!shape) {
        subdResult = subd;
        if (subd) {
            shape = std::make_unique<OxSubDShape>();
            subdivisionLevel = static_cast<const OxSubDMesh&>(mesh).getSubdivisionLevel();
        } else {
            shape = std::make_unique<OxPolyShape>();
        }
        return true;
    }
    if (subd == subdResult)
        return true;
    if (!loggedOtherKind && oxApp)
        oxApp->log(QStringLiteral("Welding leaves out %1 geometry of %2: the weld is of %3 geometry")
                       .arg(subd ? QStringLiteral("subdivision") : QStringLiteral("polygon"), mesh.getName(),
                            subdResult ? QStringLiteral("subdivision") : QStringLiteral("polygon")));
    loggedOtherKind = true;
    return false;
}

// The offsets are taken from the list sizes before anything is appended. A missing UV map, or one
// of another type, counts as having no values, and the first map with values gives the label.
OxFigureWelder::Private::Offsets OxFigureWelder::Private::appendUVsAndNormals(const OxPolyMesh& mesh, const OxMap* uvMap)
{
    Offsets offsets{uvs.size(), uvMap && uvMap->getType() == OxMap::Pnt2Map ? uvMap->getNumValues() : 0, normals.size(),
                    mesh.getNumNormals()};
    if (offsets.uvCount > 0 && !hasUVs)
        uvLabel = uvMap->getLabel();
    hasUVs = hasUVs || offsets.uvCount > 0;
    for (int i = 0; i < offsets.uvCount; ++i)
        uvs.append(uvMap->getPnt2ArrayPtr()[i]);
    for (int i = 0; i < offsets.normalCount; ++i)
        normals.append(mesh.getNormalsPtr()[i]);
    return offsets;
}

// `materials` remembers, per source material, its index in the welded shape, with -1 for not yet
// added. A material is therefore added when a facet first uses it, and once per node. A missing
// material, or an index past the end, becomes 0.
int OxFigureWelder::Private::weldedMaterial(const OxShape& source, int index, QVector<int>& materials)
{
    if (index >= materials.size())
        return 0;
    if (materials.at(index) < 0) {
        OxMaterial* material = source.getMaterial(index);
        materials[index] = material ? shape->addMaterial(material) : 0;
    }
    return materials.at(index);
}

void OxFigureWelder::Private::weldNodes(const QList<OxNode*>& nodes)
{
    // Half the steps go to gathering the nodes, shared out evenly, half to building the welded mesh.
    const int gatherSteps = progressSteps / 2;
    const int count = nodes.size();
    // Differences of rounded running totals, so the shares add up to gatherSteps exactly: 10 steps
    // over 3 nodes give 3, 3 and 4. With fewer steps than nodes some shares are 0.
    for (int i = 0; i < count && !cancelled; ++i)
        append(nodes.at(i), gatherSteps * (i + 1) / count - gatherSteps * i / count);
    build();
}

// Adds one node to the gathered lists. Vertices come first, then the seams, then the facets,
// because a facet's corners are stored with their vertices already welded.
void OxFigureWelder::Private::append(OxNode* node, int steps)
{
    OxObject* object = node ? node->getObject() : nullptr;
    // Switched before the node is evaluated, back once it is appended.
    const OxLevelSwitch levelSwitch(object ? object->getCurrentShape() : nullptr, level);
    Source source;
    if (!evaluate(node, source))
        return;
    const auto& mesh = static_cast<const OxPolyMesh&>(*source.geometry);
    if (!acceptKind(mesh))
        return;
    // The node's vertex v becomes offset + v. After a node of 100 vertices, the next one's vertex
    // 5 is 105.
    const Range range{positions.size(), mesh.getNumVertices(), source.refined};
    positions += mesh.getVertices();
    for (int v = 0; v < range.count; ++v)
        weldedTo.append(range.offset + v);
    contributed.insert(node, range);
    // The seam pairs are found on the rest geometry, whose vertex numbers do not apply to a
    // refined mesh.
    if (weldSeams && !source.refined)
        weldToTargets(node, range);

    const OxMap* uvMap = uvSet >= 0 && uvSet < mesh.getNumUVSets() ? mesh.getUVSet(uvSet) : mesh.getUVs();
    // A vertex map has no index per corner in the facets; it is asked for the index of a vertex at
    // a facet instead.
    const auto* vertexMap = uvSet >= 0 ? qobject_cast<const OxVertexMap*>(uvMap) : nullptr;
    const Offsets offsets = appendUVsAndNormals(mesh, uvMap);

    QVector<int> materials(source.shape->getNumMaterials(), -1);
    const QString group = node->objectName();
    // Per kind, where each facet of the node went in the welded list, or -1 when it was left out.
    // The face groups below are translated through it.
    std::array<QVector<int>, 3> weldedIndex;
    int facetNumber = 0;
    PhaseProgress progress(steps, qint64(mesh.getNumTris()) + mesh.getNumQuads() + mesh.getNumPolys());
    cancelled =
        !forEachFacet(mesh, [&](const int* vertices, const int* uvIndices, const int* normalIndices, int count, int material) {
            if (!progress.advance())
                return false;
            const FacetKind kind = kindOf(count);
            // Counts on across the three kinds and over facets left out as well, since the vertex
            // map is asked by this number.
            const int number = facetNumber++;
            // A facet with a vertex outside the mesh is left out whole. Its -1 entry keeps the
            // later positions right, and returning true goes on with the next facet, as false
            // would count as a cancel.
            for (int c = 0; c < count; ++c)
                if (vertices[c] < 0 || vertices[c] >= range.count) {
                    weldedIndex[kind].append(-1);
                    return true;
                }
            weldedIndex[kind].append(int(facets[kind].size()));
            facets[kind].push_back({int(corners.size()), count, weldedMaterial(*source.shape, material, materials)});
            for (int c = 0; c < count; ++c) {
                const int uv = vertexMap ? vertexMap->getMapIndex(vertices[c], number) : uvIndices[c];
                corners.push_back({weldedTo.at(range.offset + vertices[c]), offsets.uv(uv), offsets.normal(normalIndices[c])});
            }
            appendGroup(groupMap, kind, group);
            return true;
        });
    for (int g = 0; g < mesh.getNumFaceGroups(); ++g) {
        const OxFaceGroup* faceGroup = mesh.getFaceGroup(g);
        // Tested before the [] below, which inserts the name. Nodes with a face group of the same
        // name share one welded group.
        if (!faceGroups.contains(faceGroup->getName()))
            faceGroupOrder.append(faceGroup->getName());
        std::array<QVector<int>, 3>& lists = faceGroups[faceGroup->getName()];
        const QVector<int>* own[3] = {&faceGroup->getTris(), &faceGroup->getQuads(), &faceGroup->getPolys()};
        for (int kind = Tri; kind <= Poly; ++kind)
            for (int f : *own[kind])
                if (weldedIndex[kind].value(f, -1) >= 0)
                    lists[kind].append(weldedIndex[kind].at(f));
    }
}

// Leads the node's seam vertices to those of bones already appended, using the skeleton's welds
// that start at this bone. A target that was left out, comes later or is refined is passed over.
void OxFigureWelder::Private::weldToTargets(OxNode* node, const Range& range)
{
    auto* bone = qobject_cast<OxBone*>(node);
    OxSkeleton* skeleton = bone ? bone->getSkeleton() : nullptr;
    const OxVertexMesh* rest = skeleton ? node->getObject()->getGeometry() : nullptr;
    // The pairs carry vertex numbers of the rest geometry, so they fit the appended vertices only
    // while both counts agree. The target is tested the same way below.
    if (!rest || rest->getNumVertices() != range.count)
        return;
    for (QListIterator<OxWeld*> it = skeleton->weldListIterator(); it.hasNext();) {
        const OxWeld* weld = it.next();
        OxBone* target = weld->getWeldBone() == bone ? weld->getTargetBone() : nullptr;
        const auto found = contributed.constFind(target);
        if (!target || target == bone || found == contributed.constEnd() || found->refined)
            continue;
        const OxVertexMesh* targetRest = target->getObject() ? target->getObject()->getGeometry() : nullptr;
        if (!targetRest || targetRest->getNumVertices() != found->count)
            continue;
        const OxPolyWeldMap seam = OxPolyWeldMap::generateWeldMap(*targetRest, *rest);
        for (const OxPolyWeldMap::Pair& pair : seam.getPairs()) {
            // The first weld to reach a vertex wins. Copying the target's own entry keeps chains
            // one step long: if 105 pairs with 40, and 40 was itself welded to 12, then 105 goes
            // straight to 12.
            int& welded = weldedTo[range.offset + pair.vertex];
            if (welded == range.offset + pair.vertex)
                welded = weldedTo.at(found->offset + pair.target);
        }
    }
}

// Fills the lists in the vertex and facet order of the map, pairing each bone with the map group
// of its name. When a bone does not fit, it returns false with the reason in `problem` and leaves
// the lists partly filled, so the caller must clear them.
bool OxFigureWelder::Private::weldInMapOrder(OxSkeleton* figure, const OxGeomMap& map, QString& problem)
{
    positions = QVector<OxVec3>(map.getNumVertices());
    QVector<bool> placed(map.getNumVertices(), false);
    // Per map facet: the bone's facet, or none yet.
    struct Given {
        int material = -1;
        QVector<int> uv, normal;
    };
    std::vector<Given> given(size_t(map.getNumFacets()));
    for (OxNode* bone : bonesOf(figure)) {
        Source source;
        if (!evaluate(bone, source))
            continue;
        const auto& mesh = static_cast<const OxPolyMesh&>(*source.geometry);
        if (!acceptKind(mesh))
            continue;
        const auto* tag =
            dynamic_cast<const OxGeomSourceFileData*>(source.shape->findDataItem(QStringLiteral("GeomSourceFileData")));
        const QString groupName = tag && !tag->getGroup().isEmpty() ? tag->getGroup() : bone->objectName();
        const int group = map.findGroup(groupName);
        const QVector<int> mapFacets = group >= 0 ? map.getGroup(group).facets : QVector<int>();
        // An unknown group counts as having no facets, so any bone with facets fails here, and the
        // order file is given up for the whole figure.
        if (mapFacets.size() != mesh.getNumFacets()) {
            problem = QStringLiteral("%1 has %2 facets, its group %3 in the map %4")
                          .arg(bone->objectName())
                          .arg(mesh.getNumFacets())
                          .arg(groupName)
                          .arg(mapFacets.size());
            return false;
        }
        const Offsets offsets = appendUVsAndNormals(mesh, mesh.getUVs());
        QVector<int> materials(source.shape->getNumMaterials(), -1);
        int k = 0;
        auto take = [&](const int* vertices, const int* uvIndices, const int* normalIndices, int count, int material) {
            // The k-th facet visited is paired with the k-th of the group, so both must list their
            // facets in the same order. Of that order, only the corner counts are checked.
            const int f = mapFacets.at(k++);
            if (map.getNumCorners(f) != count)
                return false;
            const int* mapVertices = map.getCorners(f);
            Given& facet = given[size_t(f)];
            // Read before the corners are gone through: a facet that two groups hold takes its
            // UVs, normals and material from the first bone alone.
            const bool first = facet.material < 0;
            for (int c = 0; c < count; ++c) {
                if (vertices[c] < 0 || vertices[c] >= mesh.getNumVertices())
                    return false;
                // Bones that meet at a seam share the map's vertex, which welds them; the first to
                // reach it sets its position.
                if (!placed.at(mapVertices[c])) {
                    positions[mapVertices[c]] = mesh.getVertex(vertices[c]);
                    placed[mapVertices[c]] = true;
                }
                if (first) {
                    facet.uv.append(offsets.uv(uvIndices[c]));
                    facet.normal.append(offsets.normal(normalIndices[c]));
                }
            }
            if (first)
                facet.material = weldedMaterial(*source.shape, material, materials);
            return true;
        };
        if (!forEachFacet(mesh, take)) {
            problem = QStringLiteral("the facets of %1 differ from those of its group %2").arg(bone->objectName(), groupName);
            return false;
        }
    }
    // No bone gave geometry. That is no misfit of the file, so no second weld is tried.
    if (!shape)
        return true;
    // The map's facets in its order, named after the first group holding each.
    QVector<int> facetGroup(map.getNumFacets(), -1);
    // Going backwards lets the lowest group write last: a facet in groups 2 and 0 ends with 0.
    for (int g = map.getNumGroups() - 1; g >= 0; --g)
        for (int f : map.getGroup(g).facets)
            facetGroup[f] = g;
    // The map's numbering has the seams joined already, so each vertex stands for itself.
    for (int v = 0; v < map.getNumVertices(); ++v)
        weldedTo.append(v);
    for (int f = 0; f < map.getNumFacets(); ++f) {
        const Given& facet = given[size_t(f)];
        // No bone gave this facet, as when its bone is hidden. Vertices then left without a facet
        // are dropped in build, since this weld removes unused ones.
        if (facet.material < 0)
            continue;
        const int count = map.getNumCorners(f);
        const FacetKind kind = kindOf(count);
        facets[kind].push_back({int(corners.size()), count, facet.material});
        for (int c = 0; c < count; ++c)
            corners.push_back({map.getCorners(f)[c], facet.uv.at(c), facet.normal.at(c)});
        appendGroup(groupMap, kind, facetGroup.at(f) >= 0 ? map.getGroup(facetGroup.at(f)).name : QString());
    }
    return true;
}

// Undoes a failed weldInMapOrder before the nodes are welded the usual way. The result's kind,
// subdivision level and UV label need no reset, because they are set anew once `shape` is null and
// hasUVs false.
void OxFigureWelder::Private::clear()
{
    shape.reset();
    loggedOtherKind = false;
    groupMap = OxGroupMap();
    subdTexMap.setNum(0);
    positions.clear();
    weldedTo.clear();
    uvs.clear();
    hasUVs = false;
    normals.clear();
    for (std::vector<Facet>& list : facets)
        list.clear();
    corners.clear();
    faceGroupOrder.clear();
    faceGroups.clear();
    contributed.clear();
}

// Makes the welded mesh from the gathered lists. With nothing accepted, or after a cancel while
// gathering, it leaves the shape without a new mesh.
void OxFigureWelder::Private::build()
{
    if (!shape || cancelled)
        return;
    qint64 facetCount = 0;
    for (const std::vector<Facet>& list : facets)
        facetCount += qint64(list.size());
    PhaseProgress progress(progressSteps - progressSteps / 2, facetCount);
    QVector<int> finalIndex(positions.size(), -1);
    if (removeUnused) {
        // Marks the used vertices with 0, then numbers them in order. If the facets use 0, 2 and 4
        // of five vertices, finalIndex becomes 0, -1, 1, -1, 2.
        for (const Corner& corner : corners)
            finalIndex[corner.vertex] = 0;
        int next = 0;
        for (int& index : finalIndex)
            if (index == 0)
                index = next++;
    } else {
        // Every vertex is kept, also those welded to another, which no facet uses any more.
        for (int v = 0; v < finalIndex.size(); ++v)
            finalIndex[v] = v;
    }
    OxPolyMesh* mesh = subdResult ? new OxSubDMesh : new OxPolyMesh;
    if (subdResult)
        static_cast<OxSubDMesh*>(mesh)->setSubdivisionLevel(subdivisionLevel);
    shape->setGeometry(mesh);
    mesh->beginEdit(true);
    // Adding in ascending order is what makes a vertex's place in the mesh equal its finalIndex.
    for (int v = 0; v < positions.size(); ++v)
        if (finalIndex.at(v) >= 0)
            mesh->addVertex(positions.at(v));
    unweldIndex.resize(positions.size());
    // By way of weldedTo, so a seam vertex finds the vertex it was merged into and not its own
    // entry, which may be -1.
    for (int v = 0; v < positions.size(); ++v)
        unweldIndex[v] = finalIndex.at(weldedTo.at(v));
    if (hasUVs) {
        auto* map = new OxMap(OxMap::Pnt2Map, uvLabel);
        map->setNumValues(uvs.size());
        std::copy(uvs.cbegin(), uvs.cend(), map->getPnt2ArrayPtr());
        mesh->setUVList(map);
    }
    mesh->setNormalArray(normals.size());
    std::copy(normals.cbegin(), normals.cend(), mesh->getNormalsPtr());
    // Triangles, quads, then polygons, each in gathered order, so the facet numbers in the group
    // map and the face groups hold for this mesh.
    for (const std::vector<Facet>& list : facets)
        for (const Facet& facet : list) {
            // A cancelled weld leaves its mesh short; its caller discards it.
            if (!progress.advance()) {
                cancelled = true;
                break;
            }
            mesh->activateMaterial(facet.material);
            mesh->startFace();
            for (int c = facet.first; c < facet.first + facet.count; ++c)
                mesh->addFaceEdge(finalIndex.at(corners[size_t(c)].vertex), corners[size_t(c)].uv, corners[size_t(c)].normal);
            mesh->finishFace();
        }
    for (const QString& name : qAsConst(faceGroupOrder)) {
        mesh->activateFaceGroup(name);
        mesh->deactivateFaceGroup(name);
        const std::array<QVector<int>, 3>& lists = faceGroups.value(name);
        mesh->setFaceGroupFacets(mesh->findFaceGroup(name), lists[Tri], lists[Quad], lists[Poly]);
    }
    mesh->finishEdit();
    if (subdResult) {
        // Material m of the shape maps to m; for polygon results the table stays empty.
        for (int m = 0; m < shape->getNumMaterials(); ++m)
            subdTexMap.add(m);
    }
    groupMap.derivePatches(*mesh);
    // What only the weld needed.
    appendedPositions = std::move(positions);
    // Clearing gives the moved-from list a definite state. unweldIndex and appendedPositions stay
    // for unWeld.
    positions.clear();
    uvs.clear();
    normals.clear();
    corners.clear();
    for (std::vector<Facet>& list : facets)
        list.clear();
}

OxFigureWelder::OxFigureWelder(OxNode* node, bool ignoreInvisible, bool weldSeams, bool removeUnusedVertices, bool morphsOnly,
                               int level, int uvSet, int subdLevel, int progressSteps)
    : d(std::make_unique<Private>(
          Private::Options{ignoreInvisible, weldSeams, removeUnusedVertices, morphsOnly, level, uvSet, subdLevel, progressSteps}))
{
    // A figure is welded from its bones, another node by itself; null gives an empty weld without
    // geometry.
    auto* figure = qobject_cast<OxSkeleton*>(node);
    d->weldNodes(figure ? bonesOf(figure) : node ? QList<OxNode*>{node} : QList<OxNode*>());
}

// Leaves the UV set and the refinement at -1, and gives no progress steps, so this weld cannot be
// cancelled.
OxFigureWelder::OxFigureWelder(const QList<OxNode*>& bones, bool ignoreInvisible, bool weldSeams, bool removeUnusedVertices,
                               bool morphsOnly, int level)
    : d(std::make_unique<Private>(Private::Options{ignoreInvisible, weldSeams, removeUnusedVertices, morphsOnly, level, -1, -1}))
{
    d->weldNodes(bones);
}

OxFigureWelder::OxFigureWelder(OxSkeleton* figure, const QString& orderFile, bool ignoreInvisible, bool morphsOnly,
                               int progressSteps)
    : d(std::make_unique<Private>(Private::Options{ignoreInvisible, true, true, morphsOnly, -1, -1, -1, progressSteps}))
{
    OxGeomMap map;
    QString problem;
    // The tests run in this order because each needs the one before: a figure, a readable map,
    // then a map that fits every bone.
    if (figure && map.readFile(orderFile, &problem) && d->weldInMapOrder(figure, map, problem)) {
        d->followsOrder = true;
        d->build();
        return;
    }
    d->orderFileProblem = QStringLiteral("The vertex order file %1 does not fit %2 (%3); the figure is welded without it")
                              .arg(orderFile, figure ? figure->objectName() : QString(), problem);
    if (oxApp)
        oxApp->log(d->orderFileProblem);
    // The failed try may have left a shape, positions and corners behind, which would mix with
    // those of the second weld.
    d->clear();
    d->weldNodes(bonesOf(figure));
}

OxFigureWelder::~OxFigureWelder() = default;

bool OxFigureWelder::wasCancelled() const
{
    return d->cancelled;
}

// Null when no node was accepted. The mesh hangs on the shape, which the welder owns, so the
// pointer should not be used after the welder is gone.
OxVertexMesh* OxFigureWelder::geometry() const
{
    return d->shape ? d->shape->getGeometry() : nullptr;
}

OxShape* OxFigureWelder::shape() const
{
    return d->shape.get();
}

const OxGroupMap& OxFigureWelder::groupMap() const
{
    return d->groupMap;
}

const OxTArray<int>& OxFigureWelder::getSubdTexMap() const
{
    return d->subdTexMap;
}

bool OxFigureWelder::followsOrderFile() const
{
    return d->followsOrder;
}

const QString& OxFigureWelder::orderFileProblem() const
{
    return d->orderFileProblem;
}

// Gives one vertex per gathered vertex, in gathered order, with both sides of a seam taking the
// same position from `welded`. The result has vertices but no facets.
OxVertexMesh* OxFigureWelder::unWeld(const OxVertexMesh* welded) const
{
    const OxVertexMesh* own = geometry();
    // Only the vertex count is compared; `welded` must also number its vertices as the welded
    // geometry does.
    if (!welded || !own || welded->getNumVertices() != own->getNumVertices())
        return nullptr;
    auto* mesh = new OxVertexMesh;
    mesh->setVertexArray(d->unweldIndex.size());
    OxVec3* vertices = mesh->getVerticesPtr();
    // A vertex removed as unused has no counterpart in `welded` and keeps the position it was
    // gathered with.
    for (int v = 0; v < d->unweldIndex.size(); ++v)
        vertices[v] = d->unweldIndex.at(v) >= 0 ? welded->getVertex(d->unweldIndex.at(v)) : d->appendedPositions.value(v);
    // The reference belongs to the caller, who has to release it.
    mesh->ref();
    return mesh;
}

// Puts the bones among `nodes` into their figure's own order, figure by figure as first met. Other
// nodes and bones without a skeleton are dropped, and duplicates come out once.
void OxFigureWelder::getOrderedBones(const QList<OxNode*>& nodes, QList<OxNode*>& bones)
{
    // `nodes` and `bones` must be different lists, or the input is emptied here.
    bones.clear();
    QList<OxSkeleton*> figures;
    for (OxNode* node : nodes)
        if (auto* bone = qobject_cast<OxBone*>(node); bone && bone->getSkeleton() && !figures.contains(bone->getSkeleton()))
            figures.append(bone->getSkeleton());
    for (OxSkeleton* figure : qAsConst(figures)) {
        QList<OxBone*> all;
        figure->getAllBones(all);
        for (OxBone* bone : qAsConst(all))
            if (nodes.contains(bone) && !bones.contains(bone))
                bones.append(bone);
    }
}

// Applies the morphs to a copy of the current shape's geometry, so the shape itself stays
// unchanged. Returns null for a node without geometry; otherwise the caller receives a reference
// to release, as evaluate does.
OxVertexMesh* OxFigureWelder::getMorphOnlyGeom(OxNode* node)
{
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    const OxVertexMesh* rest = shape ? shape->getGeometry() : nullptr;
    if (!rest)
        return nullptr;
    OxVertexMesh* mesh = rest->clone();
    const OxTime time = oxScene ? oxScene->getTime() : 0;
    // Morphs act in the order of the modifier list, and modifiers of other kinds are skipped.
    // Without a scene they are applied for time 0.
    for (int i = 0; i < object->getNumModifiers(); ++i)
        if (const auto* morph = qobject_cast<const OxMorph*>(object->getModifier(i)))
            morph->apply(*mesh, *node, time);
    mesh->ref();
    return mesh;
}
