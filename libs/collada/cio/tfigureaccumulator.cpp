/*
 * Collects bones, settings and materials in one shared record, merges them in Build and turns the
 * result into document objects in Write. Write calls Build itself, and a Build that succeeded is
 * not repeated, so the bones and the grouping, welding and removal settings must be in place
 * before the first successful run. Build merges, welds, removes, weights and translates in that
 * order, each step working on the geometry the previous one left. The bind-at-pose choice and the
 * weld pairs are read again by each Write that makes joints.
 */
#include "tfigureaccumulator.h"

#include "ciomaterialsymbols.h"
#include "cionodejoint.h"
#include "cioseamweld.h"
#include "ciounreferencedremoval.h"
#include "tgeometryaccumulator.h"
#include "tmorphaccumulator.h"
#include "tweightaccumulator.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

// The bind shape for the skin: Build has already moved the vertices to their final place, so the
// skin must add no transform of its own.
const float kCioIdentityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

struct TFigureAccumulator::Record {
    // Plain pointers, matched by address and passed on to the skin, so both nodes have to outlive
    // the last Build or Write.
    struct WeldPair {
        ICioNode* weldNode = nullptr;
        ICioNode* targetNode = nullptr;
    };

    explicit Record(ICioDocument* document) : document(document) {}

    // Set only at the end of a complete Build; after a failure the next call runs the steps again.
    bool built = false;
    CioSmartPtr<ICioNode> node;
    TArray<CioSmartPtr<ICioBoneAccumulator>> bones;
    CioSmartPtr<ICioGeometryAccumulator> geometry;
    CioSmartPtr<ICioMorphAccumulator> morphs;
    CioSmartPtr<ICioWeightAccumulator> weights;
    ICioDocument* document;
    CioMaterialSymbols materials;
    bool groupByBone = true;
    bool weld = true;
    TArray<WeldPair> welds;
    float weldTolerance = 0.0001f;
    bool removeUnreferenced = true;
    bool bindAtPose = false;
    // Filled by the removal step and then used to remap the morph deltas; stays empty when removal
    // is off.
    TArray<int> positionMap;
};

// What one Write makes, handed out only when all of it was made.
struct TFigureAccumulator::WrittenObjects {
    CioSmartPtr<ICioNode> child;
    CioSmartPtr<ICioGeometry> geometry;
    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
};

TFigureAccumulator::TFigureAccumulator(ICioDocument* document) : m_record(new Record(document)) {}

TFigureAccumulator::~TFigureAccumulator() = default;

void TFigureAccumulator::SetNode(ICioNode* node)
{
    CioHoldJointNode(m_record->node, node);
}

void TFigureAccumulator::AddMaterial(ICioMaterial* material, const char* symbol)
{
    m_record->materials.Bind(material, symbol);
}

// A bone added after a successful Build is listed but not merged, since Build then returns at
// once.
bool TFigureAccumulator::AddBone(ICioBoneAccumulator* bone)
{
    // A null bone would leave Build nothing to merge.
    if (!bone)
        return false;
    m_record->bones.Add(bone);
    return true;
}

// Made on first request. Vertices a caller puts in before Build stay in front of the bones'
// vertices, because mergeBone counts on from what is already there.
ICioGeometryAccumulator* TFigureAccumulator::GetGeometryAccumulator()
{
    if (!m_record->geometry)
        m_record->geometry = new TGeometryAccumulator;
    return m_record->geometry;
}

ICioMorphAccumulator* TFigureAccumulator::GetMorphAccumulator()
{
    if (!m_record->morphs)
        m_record->morphs = new TMorphAccumulator(m_record->document);
    return m_record->morphs;
}

bool TFigureAccumulator::Build()
{
    Record& record = *m_record;
    if (record.built)
        return true;
    // The node supplies the rig here and the ids, scene and parent in Write, so nothing can be
    // built without it.
    if (!record.node)
        return false;
    ICioGeometryAccumulator* geometry = GetGeometryAccumulator();
    ICioMorphAccumulator* morphs = GetMorphAccumulator();
    ICioPoserRig* rig = record.node->GetPoserRig();

    // Totals over the bones, so that space is reserved before the first append: pieces of 100 and
    // 50 positions ask for 150.
    int positions = 0, normals = 0, uvs = 0, polygons = 0;
    for (int i = 0; i < record.bones.GetCount(); ++i) {
        ICioGeometryAccumulator* piece = record.bones[i]->GetGeometryAccumulator();
        positions += piece->GetPositionCount();
        normals += piece->GetNormalCount();
        uvs += piece->GetUVCount();
        polygons += piece->GetPolygonCount();
    }
    geometry->ReservePositions(positions);
    geometry->ReserveNormals(normals);
    geometry->ReserveUVs(uvs);
    geometry->ReservePolygons(polygons);

    for (int i = 0; i < record.bones.GetCount(); ++i) {
        if (!mergeBone(record.bones[i], geometry, morphs))
            return false;
    }
    // Runs after the whole merge, since a bone's partner may come later in the list and both need
    // their vertex indices first. Bones without a partner in this figure add no pair.
    if (record.weld) {
        CioSeamWeld weld(geometry->GetPositionCount(), record.weldTolerance);
        for (int i = 0; i < record.bones.GetCount(); ++i) {
            if (ICioBoneAccumulator* partner = findWeldPartner(record.bones[i]))
                weld.AddPair(record.bones[i], partner);
        }
        weld.Apply(geometry);
    }
    if (record.removeUnreferenced) {
        // Apply fills the position map that RemapDeltas reads, so the two calls cannot change
        // places; without the second, the morph deltas would still refer to the old vertex
        // numbers.
        CioUnreferencedRemoval::Apply(geometry, record.positionMap);
        CioUnreferencedRemoval::RemapDeltas(morphs, record.positionMap);
    }
    // Made after welding and removal so that the weights fit the vertices that remain, and before
    // the translation, while the vertices are still in the bones' own coordinates.
    record.weights = new TWeightAccumulator;
    if (!record.weights->Build(this, geometry))
        return false;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    // Makes the rig's origin the mesh's zero point: with origin (0, 1, 0) a vertex at (0, 1.5, 0)
    // ends at (0, 0.5, 0). Without a rig or an origin the mesh stays put. The built flag set next
    // keeps the shift from being applied twice.
    if (rig && rig->GetOrigin(&x, &y, &z))
        geometry->Translate(-x, -y, -z);
    record.built = true;
    return true;
}

bool TFigureAccumulator::mergeBone(ICioBoneAccumulator* bone, ICioGeometryAccumulator* geometry, ICioMorphAccumulator* morphs)
{
    // Counts as success, so that a repeated Build does not append the same vertices again.
    if (bone->IsMerged())
        return true;
    // Must be read before the append below. With 100 positions already merged, a bone of three
    // vertices gets the indices 100, 101 and 102.
    const int base = geometry->GetPositionCount();
    ICioGeometryAccumulator* piece = bone->GetGeometryAccumulator();
    ICioMorphAccumulator* pieceMorphs = bone->GetMorphAccumulator();
    ICioNode* node = bone->GetNode();
    if (!node)
        return false;
    // The group is added to the piece before the append, so it goes along with the piece's
    // polygons. The node's id stands in only for a null name; an empty name is used as it is.
    if (m_record->groupByBone) {
        const char* name = node->GetName();
        const int group = piece->AddFacetGroup(name ? name : node->GetId());
        piece->AddPolygonsToFacetGroup(group, 0, piece->GetPolygonCount());
    }
    for (int i = 0; i < bone->GetMaterialCount(); ++i)
        m_record->materials.BindFirst(bone->GetMaterial(i), bone->GetMaterialSymbol(i));

    const int count = piece->GetPositionCount();
    std::vector<int> indices(std::size_t(count > 0 ? count : 0));
    std::iota(indices.begin(), indices.end(), base);
    bone->SetMerged(true);
    bone->SetVertexIndices(count, indices.data());
    // The morphs apply to the piece's vertices whatever count the caller
    // gave them, so that later bones' deltas are offset by this bone's vertices.
    pieceMorphs->SetVertexCount(count);
    // The morphs are appended only when the geometry was, which keeps both in the same bone order.
    return geometry->Append(piece) && morphs->Append(pieceMorphs);
}

// Goes from the bone's node to the first weld pair naming it, then to the bone that holds the
// target node. Later pairs for the same node play no part in the seam weld; null means no pair, or
// a target outside this figure.
ICioBoneAccumulator* TFigureAccumulator::findWeldPartner(ICioBoneAccumulator* bone)
{
    const Record& record = *m_record;
    ICioNode* target = nullptr;
    for (int i = 0; i < record.welds.GetCount(); ++i) {
        if (record.welds[i].weldNode == bone->GetNode()) {
            target = record.welds[i].targetNode;
            break;
        }
    }
    for (int i = 0; target && i < record.bones.GetCount(); ++i) {
        if (record.bones[i]->GetNode() == target)
            return record.bones[i];
    }
    return nullptr;
}

// The new objects go into the document of the node's scene, not the one given to the constructor.
// Null out-pointers are skipped, and on failure none is touched.
bool TFigureAccumulator::Write(ICioMorph** morph, ICioSkin** skin, ICioSkinInstance** instance, bool withJoints)
{
    if (!Build())
        return false;
    ICioScene* scene = m_record->node->GetScene();
    ICioDocument* document = scene ? scene->GetDocument() : nullptr;
    if (!document)
        return false;
    WrittenObjects objects;
    if (!writeObjects(document, objects, withJoints))
        return false;
    if (morph)
        CioHandOut(morph, objects.morph.Get());
    if (skin)
        CioHandOut(skin, objects.skin.Get());
    if (instance)
        CioHandOut(instance, objects.instance.Get());
    return true;
}

bool TFigureAccumulator::writeObjects(ICioDocument* document, WrittenObjects& objects, bool withJoints)
{
    // The ids of the new objects derive from the node's: "hip" gives "hip-geom", "hip-morph",
    // "hip-skin" and "hip-skinInstance".
    ICioNode* node = m_record->node;
    const char* nodeId = node->GetId();
    const std::string id = nodeId ? nodeId : "";
    // The instance's node becomes a sibling of the figure's node; a node without a parent takes it
    // as a child.
    ICioNode* parent = node->GetParent() ? node->GetParent() : node;
    if (parent->CreateChild((id + "-skinInstance").c_str(), objects.child.Slot()) != CIO_OK || !objects.child)
        return false;
    if (document->CreateGeometry((id + "-geom").c_str(), objects.geometry.Slot()) != CIO_OK || !objects.geometry)
        return false;
    ICioMorphAccumulator* morphs = GetMorphAccumulator();
    if (morphs->GetTargetCount() > 0) {
        if (document->CreateMorph((id + "-morph").c_str(), objects.morph.Slot()) != CIO_OK || !objects.morph ||
            objects.morph->SetBase(objects.geometry) != CIO_OK)
            return false;
    }
    if (document->CreateSkin((id + "-skin").c_str(), objects.skin.Slot()) != CIO_OK || !objects.skin)
        return false;
    // With morph targets the skin deforms the morph, whose base is the geometry; otherwise it
    // deforms the geometry directly.
    const unsigned long target =
        objects.morph ? objects.skin->SetMorphTarget(objects.morph) : objects.skin->SetGeometryTarget(objects.geometry);
    if (target != CIO_OK || !GetGeometryAccumulator()->WriteTo(objects.geometry))
        return false;
    if (objects.morph && !morphs->WriteTo(objects.morph))
        return false;
    if (withJoints && !writeJoints(objects.skin))
        return false;
    if (objects.child->CreateSkinInstance(objects.instance.Slot()) != CIO_OK || !objects.instance ||
        objects.instance->SetSkin(objects.skin) != CIO_OK || objects.instance->AddSkeletonRoot(node) != CIO_OK)
        return false;
    objects.instance->UpdateJoints();
    return bindMaterials(objects.instance);
}

// Relies on the weights made by Build, which Write has run by now.
bool TFigureAccumulator::writeJoints(ICioSkin* skin)
{
    const Record& record = *m_record;
    ICioPoserRig* rig = record.node->GetPoserRig();
    if (skin->SetBindShapeMatrix(kCioIdentityMatrix) != CIO_OK ||
        !(record.bindAtPose ? record.weights->WriteToSkinAtPose(skin, rig) : record.weights->WriteToSkin(skin, rig)))
        return false;
    // Every pair is recorded in the skin, even with seam welding turned off or without a matching
    // bone.
    for (int i = 0; i < record.welds.GetCount(); ++i) {
        if (skin->AddWeld(record.welds[i].weldNode, record.welds[i].targetNode) != CIO_OK)
            return false;
    }
    return true;
}

bool TFigureAccumulator::bindMaterials(ICioSkinInstance* instance)
{
    const CioMaterialSymbols& materials = m_record->materials;
    ICioGeometryAccumulator* geometry = GetGeometryAccumulator();
    for (int i = 0; i < geometry->GetMaterialCount(); ++i) {
        const int symbol = materials.Find(geometry->GetMaterialName(i));
        // A material name with no bound symbol is passed over and does not fail the write.
        if (symbol >= 0 && instance->BindMaterial(materials.GetMaterial(symbol), materials.GetSymbol(symbol)) != CIO_OK)
            return false;
    }
    return true;
}

ICioNode* TFigureAccumulator::GetNode()
{
    return m_record->node;
}

int TFigureAccumulator::GetMaterialCount()
{
    return m_record->materials.GetCount();
}

ICioMaterial* TFigureAccumulator::GetMaterial(int index)
{
    return m_record->materials.GetMaterial(index);
}

const char* TFigureAccumulator::GetMaterialSymbol(int index)
{
    return m_record->materials.GetSymbol(index);
}

int TFigureAccumulator::GetBoneCount()
{
    return m_record->bones.GetCount();
}

ICioBoneAccumulator* TFigureAccumulator::GetBone(int index)
{
    return m_record->bones[index];
}

void TFigureAccumulator::SetGroupByBone(bool group)
{
    m_record->groupByBone = group;
}

bool TFigureAccumulator::GetGroupByBone()
{
    return m_record->groupByBone;
}

unsigned long TFigureAccumulator::AddWeld(ICioNode* weldNode, ICioNode* targetNode)
{
    if (!weldNode || !targetNode)
        return CIO_E_NULL_POINTER;
    m_record->welds.Add({weldNode, targetNode});
    return CIO_OK;
}

void TFigureAccumulator::SetWeldTolerance(float tolerance)
{
    m_record->weldTolerance = tolerance;
}

void TFigureAccumulator::SetBindAtPose(bool atPose)
{
    m_record->bindAtPose = atPose;
}

void TFigureAccumulator::SetWeld(bool weld)
{
    m_record->weld = weld;
}

void TFigureAccumulator::SetRemoveUnreferenced(bool remove)
{
    m_record->removeUnreferenced = remove;
}

int TFigureAccumulator::GetPositionMapCount()
{
    return m_record->positionMap.GetCount();
}

const int* TFigureAccumulator::GetPositionMap()
{
    return m_record->positionMap.GetData();
}
