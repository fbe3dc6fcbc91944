/*
 * Turns the targets of a document morph into deltas on OxMorph modifiers of an object. Full
 * targets run first and create morphs; sparse targets then look up an existing morph by name and
 * add to it, so a sparse target can also reach a morph made a moment before. Both paths find their
 * vertices through baseVertex, which applies the optional part map and drops what does not fit the
 * base mesh. Weights of full targets are collected in d.fileMorphWeights, and for whole objects
 * they also go into the morph's value channel.
 */
#include "oxcolladamorphimport.h"

#include "oxcolladaimportdata.h"
#include "oxcolladatext.h"
#include "oxfacegroup.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxshape.h"
#include "oxtarray.h"
#include "oxtsortedarray.h"
#include "oxvertexmesh.h"

#include <algorithm>

namespace {

// `name` up to its last "-", when that stands after the first character.
QString cutAtLastDash(const QString& name)
{
    // A dash at position 0 does not count, so a name that is not empty never becomes empty:
    // "Smile-head-2" gives "Smile-head", while "-head" stays whole.
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash > 0 ? name.left(dash) : name;
}

// The vertex mesh of the object's current shape; null without one.
OxVertexMesh* baseMesh(OxObject* object)
{
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    return shape ? shape->getGeometry() : nullptr;
}

// The base vertex a target entry belongs to through the map, or -1 when it
// has none or lies outside the base.
int baseVertex(int vertex, const OxColladaMorphImport::VertexMap* map, int baseCount)
{
    // A vertex the map lacks becomes -1 and is refused by the range test below, just like a
    // negative index from the document.
    if (map)
        vertex = map->value(vertex, -1);
    return vertex >= 0 && vertex < baseCount ? vertex : -1;
}

// The first name of base, the uncut id, base_1, base_2 ... that no modifier of the object has.
QString freeMorphName(OxObject* object, const QString& base, const QString& id)
{
    // For the id "Smile-head" the base is "Smile"; when both names are taken the search goes on
    // with "Smile_1", then "Smile_2".
    if (!object->findModifier(base))
        return base;
    if (!id.isEmpty() && !object->findModifier(id))
        return id;
    QString name;
    // The name is assigned inside the condition, so the loop stops with the first free one in
    // `name` and needs no body.
    for (int n = 1; object->findModifier(name = QStringLiteral("%1_%2").arg(base).arg(n)); ++n) {
    }
    return name;
}

} // namespace

float OxColladaMorphImport::scale() const
{
    return float(d.unitScale);
}

void OxColladaMorphImport::noteFileWeight(OxMorph* made, float weight)
{
    // A zero weight is not recorded, and neither is a target that made no morph.
    if (made && weight != 0.0f)
        d.fileMorphWeights.emplace_back(made, weight);
}

void OxColladaMorphImport::takeFileWeight(OxMorph* made, float weight)
{
    if (!made)
        return;
    made->getValueChannel()->setValue(weight);
    noteFileWeight(made, weight);
}

// importMorphs and importPartMorphs find the morph of a sparse target by this name, so it must
// agree with the name the modifier carries.
QString OxColladaMorphImport::morphNameOf(ICioGeometry* target)
{
    if (!target)
        return QString();
    const QString name = OxColladaText::fromName(target->GetName());
    if (!name.isEmpty())
        return name;
    const QString id = OxColladaText::fromName(target->GetId());
    return cutAtLastDash(id.isEmpty() ? QStringLiteral("Morph") : id);
}

OxMorph* OxColladaMorphImport::createMorphFromTarget(OxObject* object, float scale, ICioGeometry* target, bool positions,
                                                     const VertexMap* map)
{
    // A null object or target, a target without positions and an object without a base mesh all
    // end in null before anything is added.
    ICioFloat3Source* source = object && target ? target->GetPositions() : nullptr;
    OxVertexMesh* base = baseMesh(object);
    if (!source || !base)
        return nullptr;
    const int count = source->GetCount();
    const QString id = OxColladaText::fromName(target->GetId());
    // Without an id the number of entries names the morph: 120 positions give "Morph_120".
    const QString baseName = cutAtLastDash(id.isEmpty() ? QStringLiteral("Morph_%1").arg(count) : id);
    const OxVec3* vertices = base->getVerticesPtr();
    const int baseCount = base->getNumVertices();
    OxMorph* morph = nullptr;
    for (int i = 0; i < count; ++i) {
        // i counts entries of the target and v vertices of the base. With a part map the two
        // differ, and the delta has to be stored under v.
        const int v = baseVertex(i, map, baseCount);
        if (v < 0)
            continue;
        float x = 0, y = 0, z = 0;
        source->GetValue(i, &x, &y, &z);
        // Scaling comes before the subtraction because the base vertices are used as they are: at
        // scale 100 an x of 0.5 becomes 50, and over a base x of 48 it leaves a delta of 2.
        OxVec3 delta(x * scale, y * scale, z * scale);
        if (positions)
            delta = delta - vertices[v];
        if (delta.x == 0.0f && delta.y == 0.0f && delta.z == 0.0f)
            continue;
        // The morph is made at the first delta that is not zero, so a target equal to the base
        // adds no modifier to the object.
        if (!morph) {
            morph = new OxMorph;
            morph->setName(freeMorphName(object, baseName, id));
            object->addModifier(morph, -1);
        }
        morph->getDeltas()->addDelta(v, delta.x, delta.y, delta.z, true);
    }
    return morph;
}

bool OxColladaMorphImport::addSparseDeltas(OxObject* object, OxMorph* morph, float scale, ICioGeometry* target,
                                           ICioIntSource* indices, const VertexMap* map)
{
    ICioFloat3Source* source = object && morph && target && indices ? target->GetPositions() : nullptr;
    OxVertexMesh* base = baseMesh(object);
    if (!source || !base)
        return false;
    // A document may list more indices than deltas: only the pairs it has count.
    const int count = std::max(0, std::min(indices->GetCount(), source->GetCount()));
    OxTArray<int> vertices;
    OxTArray<OxVec3> deltas;
    for (int j = 0; j < count; ++j) {
        const int v = baseVertex(indices->GetValue(j), map, base->getNumVertices());
        if (v < 0)
            continue;
        float x = 0, y = 0, z = 0;
        source->GetValue(j, &x, &y, &z);
        // Both arrays grow together, so entry n of one belongs to entry n of the other even after
        // skipped vertices.
        vertices.add(v);
        deltas.add(OxVec3(x * scale, y * scale, z * scale));
    }
    // False also keeps importPartMorphs from setting a vertex count on a morph that received
    // nothing.
    if (vertices.isEmpty())
        return false;
    morph->getDeltas()->addDeltas(vertices, deltas, false);
    return true;
}

void OxColladaMorphImport::importMorphs(OxObject* object, ICioMorph* morph, Holder holder)
{
    if (!object || !morph)
        return;
    // Method 0 means that the targets hold whole positions; with any other method they are read as
    // offsets.
    const bool positions = morph->GetMethod() == 0;
    for (int j = 0; j < morph->GetTargetCount(); ++j)
        takeFileWeight(createMorphFromTarget(object, scale(), morph->GetTarget(j), positions, nullptr),
                       morph->GetTargetWeight(j));
    for (int j = 0; j < morph->GetSparseTargetCount(); ++j) {
        ICioGeometry* target = morph->GetSparseTarget(j);
        // A sparse target without a morph of its name is passed over; none is created for it.
        auto* made = target ? qobject_cast<OxMorph*>(object->findModifier(morphNameOf(target))) : nullptr;
        if (!made)
            continue;
        addSparseDeltas(object, made, scale(), target, morph->GetSparseTargetIndices(j), nullptr);
        const int vertexCount = morph->GetSparseTargetVertexCount(j);
        // A negative count is not stored for either holder.
        if (vertexCount > 0 || (holder == AlternateShape && vertexCount == 0))
            made->getDeltas()->setVertCount(vertexCount);
    }
}

void OxColladaMorphImport::importPartMorphs(OxNode* part, const QString& group, OxPolyShape* whole, ICioMorph* morph)
{
    OxObject* object = part ? part->getObject() : nullptr;
    OxPolyMesh* mesh = whole ? whole->getPolyMesh() : nullptr;
    const OxFaceGroup* faceGroup = mesh ? mesh->getFaceGroup(mesh->findFaceGroup(group)) : nullptr;
    if (!object || !faceGroup || !morph)
        return;
    OxTSortedArray<int> groupVertices;
    faceGroup->getVertices(*mesh, groupVertices);
    VertexMap map;
    // The position in the sorted list is the part's vertex number: whole-mesh vertices 4, 7 and 9
    // become 0, 1 and 2, and vertex 5 gets no entry, so its deltas are dropped.
    for (int k = 0; k < groupVertices.getNum(); ++k)
        map.insert(groupVertices[k], k);

    const bool positions = morph->GetMethod() == 0;
    // The weight is only noted here and not set as the morph's value, unlike in importMorphs.
    for (int j = 0; j < morph->GetTargetCount(); ++j)
        noteFileWeight(createMorphFromTarget(object, scale(), morph->GetTarget(j), positions, &map), morph->GetTargetWeight(j));

    // Collected after the full targets, so the morphs just made are found too. Of two morphs with
    // the same name the later modifier replaces the earlier one.
    QHash<QString, OxMorph*> morphs;
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        if (auto* made = qobject_cast<OxMorph*>(object->getModifier(i)))
            morphs.insert(made->getName(), made);
    }
    for (int j = 0; j < morph->GetSparseTargetCount(); ++j) {
        ICioGeometry* target = morph->GetSparseTarget(j);
        const int vertexCount = morph->GetSparseTargetVertexCount(j);
        // A target made for another cut of the mesh does not fit this part.
        if (!target || (vertexCount > 0 && vertexCount != groupVertices.getNum()))
            continue;
        OxMorph* made = morphs.value(morphNameOf(target));
        // A count of 0 or less passes the test above, but it is not stored on the morph.
        if (made && addSparseDeltas(object, made, scale(), target, morph->GetSparseTargetIndices(j), &map) && vertexCount > 0)
            made->getDeltas()->setVertCount(vertexCount);
    }
}
