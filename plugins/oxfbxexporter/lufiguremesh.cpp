/*
 * Joins the bones of a figure into one polygon mesh, welds the seams between them and works out
 * joint weights and morph positions for it. setFigure fills the lists and must come first;
 * convertBones appends the geometry, weldBones links child vertices to parent vertices, and
 * removeWeldedVertices rebuilds the faces. They share vertexMap, where a value of 0 or more is a
 * vertex number and a negative value v links to index -v - 1. Morph deltas are read into
 * morphBuffer, where they can be turned and then added to the base positions.
 */
#include "lufiguremesh.h"

#include "lufigurespace.h"
#include "oxmaterial.h"
#include "oxpolyfaces.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxsubdpatch.h"

#include <cstring>
#include <unordered_map>

namespace {

// A progress of the application for the length of one step. Inside an
// export, whose progress counts whole nodes, the step adds no steps of its
// own, but the export's Cancel stops it.
class Progress {
public:
    // A progress is owned when the application exists and none was running, so a nested one leaves
    // the outer progress open when it is destroyed.
    Progress(const QString& text, int steps, bool canCancel) : m_own(oxApp && !oxApp->progressIsActive())
    {
        if (!oxApp)
            return;
        if (m_own)
            oxApp->startProgress(text, steps, canCancel);
        else
            oxApp->statusLine(text, true);
    }
    ~Progress()
    {
        if (m_own)
            oxApp->finishProgress();
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // One step; true when the user has cancelled.
    bool step() const
    {
        if (!oxApp)
            return false;
        if (m_own)
            oxApp->stepProgress();
        return oxApp->progressIsCancelled();
    }

private:
    const bool m_own;
};

// A position's exact bits, with -0 taken as 0 since the two compare equal.
struct ExactKey {
    quint32 bits[3];
    bool operator==(const ExactKey& other) const { return std::memcmp(bits, other.bits, sizeof bits) == 0; }
};

struct ExactKeyHash {
    size_t operator()(const ExactKey& key) const
    {
        return (size_t(key.bits[0]) * 73856093u) ^ (size_t(key.bits[1]) * 19349663u) ^ (size_t(key.bits[2]) * 83492791u);
    }
};

// False for a position that equals nothing (a NaN coordinate).
bool exactKey(const OxVec3& v, ExactKey& key)
{
    const float values[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (values[i] != values[i])
            return false;
        const float value = values[i] == 0.0f ? 0.0f : values[i];
        std::memcpy(&key.bits[i], &value, sizeof value);
    }
    return true;
}

int uvCountOf(const OxVertexMesh* mesh)
{
    const OxMap* uvs = mesh ? mesh->getUVs() : nullptr;
    return uvs ? uvs->getNumValues() : 0;
}

} // namespace

LuFigureMesh::LuFigureMesh() = default;

LuFigureMesh::~LuFigureMesh() = default;

void LuFigureMesh::setFigure(OxSkeleton* skeleton)
{
    if (!skeleton)
        return;
    figure = skeleton;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    materialList = LuFigMatList();
    materialList.addBoneMaterials(bones);
    morphList.clear();
    morphList.build(bones, exportMorphs);
    boneList.build(figure);
    // The maps take their sizes from the totals that build has just counted; identity means that
    // nothing is welded yet.
    resetIdentity(vertexMap, boneList.totalVertexCount);
    resetIdentity(rawWeldMap, boneList.totalVertexCount);
    resetIdentity(uvMap, boneList.totalUvCount);
    resetIdentity(rawUvMap, boneList.totalUvCount);
}

void LuFigureMesh::buildShape()
{
    if (!figure)
        return;
    shape = std::make_unique<OxPolyShape>();
    shape->setName(figure->objectName());
    shape->setLabel(figure->getLabel());
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    materialList.addBoneMaterials(bones);
    for (int i = 0; i < materialList.count(); ++i)
        shape->addMaterial(materialList.at(i));
}

OxPolyMesh* LuFigureMesh::getGeometry() const
{
    return shape ? shape->getPolyMesh() : nullptr;
}

OxProperty* LuFigureMesh::getMorphProperty(const QString& name) const
{
    const LuFigMorphListItem* item = morphList.findByName(name);
    return item ? item->property : nullptr;
}

void LuFigureMesh::convertBones(int level, int uvSet)
{
    if (!figure)
        return;
    if (!shape)
        buildShape();
    OxPolyMesh* combined = shape->getPolyMesh();
    if (!combined)
        combined = new OxPolyMesh;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    const Progress progress(tr("Converting Bones %1...").arg(figure->objectName()), bones.size(), false);
    for (OxBone* bone : qAsConst(bones)) {
        progress.step();
        OxObject* object = bone->getObject();
        OxShape* boneShape = object ? object->getCurrentShape() : nullptr;
        OxVertexMesh* geometry = boneShape ? boneShape->getGeometry() : nullptr;
        if (!geometry)
            continue;
        OxMRMMesh* levels = nullptr;
        int shownLevel = -1;
        // A level of 0 or more is switched on for the length of this bone's turn. No path leaves
        // the loop body between here and the restoring step below, which a new continue would have
        // to respect.
        if (level >= 0 && boneShape->inherits("OxMRMShape")) {
            levels = qobject_cast<OxMRMMesh*>(static_cast<OxPolyShape*>(boneShape)->getPolyMesh());
            if (levels) {
                shownLevel = levels->getActiveFacetSetId();
                levels->setActiveFacetSet(level);
                object->getCachedGeom(*bone);
            }
        }
        // The scene's meshes stay as they are: every change is made on a copy.
        std::unique_ptr<OxVertexMesh> copy;
        if (uvSet >= 0 && geometry->getUVSet(uvSet) && geometry->inherits("OxPolyMesh"))
            copy.reset(static_cast<OxPolyMesh*>(geometry)->createAlternateUVMesh(geometry->getUVSet(uvSet)));
        const OxVertexMesh* source = copy ? copy.get() : geometry;
        // Another UV set or level can change the counts, so they are taken again from the source.
        // With 200 UVs in the combined mesh and 80 in this bone, firstUv becomes 200 and the total
        // 280.
        if (LuFigBoneListItem* item = boneList.findByName(bone->objectName())) {
            item->reset(source->getNumVertices());
            item->uvCount = uvCountOf(source);
            item->firstUv = uvCountOf(combined);
            boneList.totalUvCount = item->firstUv + item->uvCount;
        }
        // A hidden bone still adds its vertices and UVs, so the numbering of the bones after it
        // does not depend on visibility.
        const bool withFaces = !skipInvisible || bone->isVisible();
        const bool placed = qobject_cast<OxBone*>(object->getElementParent()) != nullptr;
        // An alternate UV mesh is already a separate copy; otherwise a clone is made when the
        // vertices are about to change, so copy is set for both calls below.
        if ((!bakeMorphs.isEmpty() || placed) && !copy)
            copy.reset(source->clone());
        // Baking goes before placing, because bakeInto shifts by the node's origin and so works on
        // vertices that have not been moved yet.
        if (!bakeMorphs.isEmpty())
            bakeInto(*copy, object);
        if (placed)
            placeInFigureSpace(*copy, object, true);
        appendSource(combined, copy ? copy.get() : source, boneShape, withFaces);
        if (levels) {
            levels->setActiveFacetSet(shownLevel);
            object->getCachedGeom(*bone);
        }
    }
    // Maps cover every appended vertex, also when a bone's geometry changed since the list was built.
    for (int v = vertexMap.size(); v < combined->getNumVertices(); ++v) {
        vertexMap.append(v);
        rawWeldMap.append(v);
    }
    if (shape->getPolyMesh() != combined)
        shape->setPolyMesh(combined);
}

// Vertices are shifted by the node's origin while the morphs apply, and moved back after. The
// order comes from the object's modifiers, not from bakeMorphs, and modifiers outside that list
// are passed over.
void LuFigureMesh::bakeInto(OxVertexMesh& geometry, const OxObject* object) const
{
    const auto* node = qobject_cast<const OxNode*>(object->getElementParent());
    if (!node)
        return;
    geometry.translate(-node->getOrigin());
    for (QListIterator<OxModifier*> it = object->modifierIterator(); it.hasNext();) {
        const OxModifier* modifier = it.next();
        for (const OxMorph* morph : bakeMorphs)
            if (morph == modifier)
                modifier->apply(geometry, *node, 0);
    }
    geometry.translate(node->getOrigin());
}

// Copies vertices and UVs, and on request the faces, behind what the combined mesh holds. Returns
// 0 when done, 1 without a target and 2 without a source.
int LuFigureMesh::appendSource(OxPolyMesh* combined, const OxVertexMesh* source, const OxShape* boneShape, bool withFaces)
{
    if (!combined)
        return 1;
    if (!source)
        return 2;
    // Both offsets must be read before the arrays grow: with 300 vertices present, the bone's
    // vertex 5 becomes 305.
    const int vertexOffset = combined->getNumVertices();
    const int uvOffset = uvCountOf(combined);
    combined->beginEdit();
    combined->setVertexArray(vertexOffset + source->getNumVertices());
    std::copy(source->getVerticesPtr(), source->getVerticesPtr() + source->getNumVertices(),
              combined->getVerticesPtr() + vertexOffset);
    if (const OxMap* uvs = source->getUVs()) {
        if (!combined->getUVs())
            combined->setUVList(new OxMap(OxMap::Pnt2Map, uvs->getLabel()));
        for (int i = 0; i < uvs->getNumValues(); ++i)
            combined->getUVs()->appendPnt2Value(uvs->getPnt2Value(i));
    }
    if (withFaces) {
        QVector<int> table;
        for (int i = 0; i < boneShape->getNumMaterials(); ++i) {
            const OxMaterial* material = boneShape->getMaterial(i);
            table.append(material ? shape->findMaterialIndex(material->objectName()) : -1);
        }
        // This differs from the -1 that the table holds for a missing material, so the first face
        // activates its material even when the entry is -1.
        int active = -2;
        const auto addFace = [&](int material, int count, const int* vertices, const int* uvs) {
            // A face whose material lies outside the bone's list keeps the one before it.
            if (material < table.size() && table[material] != active) {
                active = table[material];
                combined->activateMaterial(active);
            }
            combined->startFace();
            // A negative UV index means a corner without a UV and must not be shifted, or it would
            // point at some other UV.
            for (int c = 0; c < count; ++c)
                combined->addFaceEdge(vertexOffset + vertices[c], uvs[c] < 0 ? -1 : uvOffset + uvs[c]);
            combined->finishFace();
        };
        if (const auto* subdivision = qobject_cast<const OxSubDMesh*>(source)) {
            // A patch that repeats its third corner is a triangle: corners 7, 8, 9, 9 give the
            // face 7, 8, 9.
            for (const OxSubDPatch& patch : subdivision->getPatches())
                addFace(patch.material, patch.vertex[3] == patch.vertex[2] ? 3 : 4, patch.vertex, patch.uv);
        } else if (const auto* polygons = qobject_cast<const OxPolyMesh*>(source)) {
            forEachPolyFace(*polygons, addFace);
        }
    }
    combined->finishEdit();
    return 0;
}

void LuFigureMesh::weldBones()
{
    const int count = boneList.count();
    int total = 0;
    bool cancelled = false;
    {
        // The inner scope ends this progress before mapWelds starts its own.
        const Progress progress(tr("Welding Bones Vertices..."), count, true);
        for (int i = 0; i < count && !cancelled; ++i) {
            cancelled = progress.step();
            LuFigBoneListItem* child = boneList.at(i);
            const LuFigBoneListItem* parent = boneList.parentItem(child);
            if (parent && !cancelled)
                total += weldChild(*child, *parent);
        }
    }
    if (!cancelled) {
        // mapWelds overwrites the links with final numbers, so they are saved first for
        // isVertexWelded.
        rawWeldMap = vertexMap;
        weldCount = total;
        cancelled = !mapWelds();
    }
    // A cancelled weld leaves a half-written map; going back to identity keeps the bones' vertices
    // separate.
    if (cancelled) {
        resetIdentity(vertexMap, vertexMap.size());
        resetIdentity(rawWeldMap, vertexMap.size());
    }
}

// Links the child's vertices to parent vertices at the same position and returns how many were
// linked. Vertices that no face uses link to themselves and count too: index 12 gets -13, while a
// weld to parent vertex 40 gives -41.
int LuFigureMesh::weldChild(LuFigBoneListItem& child, const LuFigBoneListItem& parent)
{
    const OxPolyMesh* childMesh = child.getGeometry();
    const OxPolyMesh* parentMesh = parent.getGeometry();
    if (!childMesh || !parentMesh)
        return 0;
    QVector<int> uses(childMesh->getNumVertices(), 0);
    forEachPolyFace(*childMesh, [&uses](int, int corners, const int* vertices, const int*) {
        for (int c = 0; c < corners; ++c)
            if (vertices[c] >= 0 && vertices[c] < uses.size())
                ++uses[vertices[c]];
    });
    // The first parent vertex, in ascending order, at each exact position.
    std::unordered_map<ExactKey, int, ExactKeyHash> firstAt;
    const int parentCount = qMin(parentMesh->getNumVertices(), parent.vertexCount);
    firstAt.reserve(size_t(parentCount));
    for (int j = 0; j < parentCount; ++j) {
        const int p = parent.firstVertex + j;
        ExactKey key;
        // An unused parent vertex, which links to itself, is no target, since it has no final
        // number to pass on; one already linked to its own parent may be, which makes a chain.
        if (p < vertexMap.size() && vertexMap[p] != -p - 1 && exactKey(parentMesh->getVertex(j), key))
            firstAt.emplace(key, p);
    }
    int welded = 0;
    const int childCount = qMin(childMesh->getNumVertices(), child.vertexCount);
    for (int i = 0; i < childCount && child.firstVertex + i < vertexMap.size(); ++i) {
        const int c = child.firstVertex + i;
        if (uses[i] == 0) {
            vertexMap[c] = -c - 1;
            ++welded;
            continue;
        }
        ExactKey key;
        if (!exactKey(childMesh->getVertex(i), key))
            continue;
        // Matching has no tolerance, so positions that differ in the last bit stay separate.
        const auto found = firstAt.find(key);
        if (found != firstAt.end()) {
            vertexMap[c] = -found->second - 1;
            ++welded;
        }
    }
    child.weldCount = welded;
    return welded;
}

bool LuFigureMesh::mapWelds()
{
    const int count = boneList.count();
    const Progress progress(tr("Mapping Vertex Welds..."), 2 * count, true);
    const auto range = [this](const LuFigBoneListItem* item, auto visit) {
        const int end = qMin(item->firstVertex + item->vertexCount, vertexMap.size());
        for (int v = qMax(0, item->firstVertex); v < end; ++v)
            visit(v);
    };
    // The first pass numbers the kept vertices without gaps, the second replaces links by the
    // number of their target. The map {0, 1, 2, -2, 4, -4} becomes {0, 1, 2, 1, 3, 1}: the last
    // entry links to index 3, whose own link has been replaced by then.
    int next = 0;
    for (int i = 0; i < count; ++i) {
        if (progress.step())
            return false;
        range(boneList.at(i), [&](int v) {
            if (vertexMap[v] >= 0)
                vertexMap[v] = next++;
        });
    }
    for (int i = 0; i < count; ++i) {
        if (progress.step())
            return false;
        range(boneList.at(i), [&](int v) {
            const int target = -vertexMap[v] - 1;
            // A self link reads its own value and so stays negative, which later gets the vertex
            // removed.
            if (vertexMap[v] < 0 && target < vertexMap.size())
                vertexMap[v] = vertexMap[target];
        });
    }
    return true;
}

void LuFigureMesh::updateUvCounts()
{
    if (const OxPolyMesh* combined = getGeometry())
        boneList.totalUvCount = uvCountOf(combined);
    resetIdentity(uvMap, boneList.totalUvCount);
    resetIdentity(rawUvMap, boneList.totalUvCount);
}

void LuFigureMesh::removeWeldedVertices()
{
    OxPolyMesh* combined = getGeometry();
    if (!combined)
        return;
    QVector<int> removal;
    int kept = 0;
    // A kept vertex carries the next number in turn. With the map {0, 1, 2, 1, 3, 1}, indices 3
    // and 5 are removed and four vertices stay.
    for (int v = 0; v < combined->getNumVertices(); ++v) {
        if (v < vertexMap.size() && vertexMap[v] == kept)
            ++kept;
        else
            removal.append(v);
    }
    combined->beginEdit();
    combined->removeVertices(removal);
    combined->finishEdit();
    // Faces are made anew in their order with their corners in the final numbering.
    struct Face {
        int material;
        QVector<int> vertices;
        QVector<int> uvs;
    };
    QVector<Face> faces;
    faces.reserve(combined->getNumFacets());
    // Faces are copied out first because the mesh is rewritten below. Corners go through
    // resolveVertex and are thus read in the numbering from before the removal.
    forEachPolyFace(*combined, [&](int material, int count, const int* vertices, const int* uvs) {
        Face face{material, {}, {}};
        for (int c = 0; c < count; ++c) {
            face.vertices.append(resolveVertex(vertices[c]));
            face.uvs.append(uvs[c] < 0 ? -1 : resolveUv(uvs[c]));
        }
        faces.append(std::move(face));
    });
    combined->beginEdit(true);
    for (const Face& face : qAsConst(faces)) {
        combined->activateMaterial(face.material);
        combined->startFace();
        for (int c = 0; c < face.vertices.size(); ++c)
            combined->addFaceEdge(face.vertices[c], face.uvs[c]);
        combined->finishFace();
    }
    combined->finishEdit();
}

// Takes the weight list through its stages in a fixed order: load, fakes, deltas, average,
// balance, parent fill. The bone sums are accumulated after averaging, after balancing and after
// the parent fill, so a change to the order has to keep that step behind each of the three.
void LuFigureMesh::calculateJointWeights()
{
    if (!figure)
        return;
    if (!weightList)
        weightList = std::make_unique<LuFigWeightList>();
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    const int n = bones.size();
    weightList->loadFromJoints(bones);
    {
        const Progress progress(tr("Calculating Joint Weights..."), 4 * n, false);
        weightList->addRotationFakes();
        weightList->addNoBendFakes();
        for (LuFigWeightListItem* item : weightList->itemList()) {
            progress.step();
            // Cleared before the noGeometry test, so an item without geometry holds no deltas from
            // an earlier run either.
            item->deltas.removeAllDeltas();
            item->deltas.setVertexCount(boneList.totalVertexCount);
            if (!item->noGeometry)
                weightList->computeJointDeltas(*item, boneList);
        }
        for (LuFigWeightListItem* item : weightList->itemList()) {
            progress.step();
            item->average();
        }
        LuFigWeightList::accumulateBoneSums(weightList->itemList(), boneList);
    }
    {
        const Progress progress(tr("Balancing Joint Weights..."), 2 * n, false);
        weightList->balance(boneList);
        LuFigWeightList::accumulateBoneSums(weightList->itemList(), boneList);
    }
    const Progress progress(tr("Normalizing Joint Weights..."), 3 * n, false);
    weightList->parentFill(boneList);
    for (LuFigWeightListItem* item : weightList->itemList()) {
        progress.step();
        weightList->applyParentFill(*item, boneList);
    }
    LuFigWeightList::accumulateBoneSums(weightList->itemList(), boneList);
}

bool LuFigureMesh::isVertexWelded(int vertex) const
{
    // Reads the saved links, as vertexMap holds final numbers after weldBones. Unused vertices
    // that link to themselves count as welded.
    return vertex >= 0 && vertex < vertexMap.size() && vertex < rawWeldMap.size() && rawWeldMap[vertex] < 0;
}

// Follows links to a final number: in {0, 1, -2, -3} index 3 leads to 2, then to 1, and gives 1.
// An empty map stands for identity. A negative result means there is no such entry: -1 for an
// index outside the map or a cycle, the stored negative value for a self link.
int LuFigureMesh::resolve(const QVector<int>& map, int index)
{
    if (map.isEmpty())
        return index;
    if (index < 0 || index >= map.size())
        return -1;
    int current = index;
    int value = map[current];
    // A chain of links is at most as long as the map; a longer one is a cycle.
    for (int links = 0; value < 0; ++links) {
        const int target = -value - 1;
        if (target == current)
            return value;
        if (target >= map.size() || links >= map.size())
            return -1;
        current = target;
        value = map[current];
    }
    return value;
}

void LuFigureMesh::resetIdentity(QVector<int>& map, int count)
{
    map.resize(qMax(0, count));
    for (int i = 0; i < map.size(); ++i)
        map[i] = i;
}

int LuFigureMesh::loadMorphPositions(int index)
{
    const OxPolyMesh* combined = getGeometry();
    if (!combined)
        return 0;
    // The buffer is zeroed before the index is checked, so an unknown morph leaves zero deltas and
    // not those of the last one.
    morphBuffer.fill(OxVec3(0, 0, 0), combined->getNumVertices());
    const LuFigMorphListItem* item = morphList.at(index);
    if (!item)
        return 0;
    int read = 0;
    for (const QString& nodeName : item->nodeNameList()) {
        const LuFigBoneListItem* bone = boneList.findByName(nodeName);
        const OxObject* object = bone && bone->node ? bone->node->getObject() : nullptr;
        OxModifier* modifier = object ? object->findModifier(item->name) : nullptr;
        // The exact class name is compared, so classes derived from OxMorph are skipped, which a
        // qobject_cast would let through.
        if (!modifier || qstrcmp(modifier->metaObject()->className(), "OxMorph") != 0)
            continue;
        OxMorphDeltas* deltas = static_cast<OxMorph*>(modifier)->getDeltas();
        if (!deltas)
            continue;
        // Deltas that were loaded already are left loaded; just those loaded here are released
        // again.
        const bool loadedHere = deltas->getLoadCount() == 0;
        if (loadedHere)
            deltas->loadDeltas();
        for (int k = 0; k < deltas->getNumDeltas(); ++k) {
            const int own = deltas->getDeltaIndex(k);
            if (own < 0 || own >= bone->vertexCount)
                continue;
            const int target = resolveVertex(bone->firstVertex + own);
            // Assigned, not added: when two bones carry a delta for the same welded vertex, the
            // later bone's value stands and the movement is not doubled.
            if (target >= 0 && target < morphBuffer.size())
                morphBuffer[target] = deltas->getDeltaVec(k);
        }
        read += deltas->getNumDeltas();
        if (loadedHere)
            deltas->unLoadDeltas();
    }
    return read;
}

// Turns (x, y, z) into (-z, -x, y), a rotation that keeps lengths: (1, 2, 3) becomes (-3, -1, 2).
// Run after addBasePositions, it would turn the base positions as well.
void LuFigureMesh::turnMorphBuffer()
{
    for (OxVec3& delta : morphBuffer)
        delta = OxVec3(-delta.z, -delta.x, delta.y);
}

// Makes absolute positions out of the deltas in the buffer. A second call without a new
// loadMorphPositions would add the base twice.
void LuFigureMesh::addBasePositions()
{
    const OxPolyMesh* combined = getGeometry();
    if (!combined || morphBuffer.isEmpty() || vertexMap.isEmpty())
        return;
    const int count = qMin(combined->getNumVertices(), morphBuffer.size());
    for (int i = 0; i < count; ++i)
        morphBuffer[i] += combined->getVertex(i);
}
