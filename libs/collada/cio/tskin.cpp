/*
 * Connects a skin of the document to two stores: the kit skin controller holds target, bind-shape
 * matrix, joints and weights, while a TSkinObject in the controller's extra data holds welds and
 * IK chains. Create or Attach binds the kit side first. Welds and chains read from a file stay
 * unfinished until Resolve, which needs the document's nodes to exist so that it can find them by
 * id. The extra data is made on demand by the calls that add to it, and the getters report nothing
 * while it is absent.
 */
#include "tskin.h"

#include "cioextradata.h"
#include "ciokitof.h"
#include "ciotextsequal.h"
#include "fcdcontroller.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdskincontroller.h"
#include "futrackedptr.h"
#include "tcontrollerobject.h"
#include "tposerikchain.h"
#include "tskinobject.h"

#include <algorithm>
#include <string>

struct TSkin::Record {
    std::string name;
    CioSmartPtr<ICioGeometry> geometryTarget;
    CioSmartPtr<ICioMorph> morphTarget;
    FUTrackedPtr<FCDSkinController> skin;
    CioItemPtr<TSkinObject> data;
};

namespace {

// Turns a reference into a bare id: "#hip" becomes "hip", while "hip" and an empty text stay as
// they are. Just the first character is looked at.
std::string skinWithoutHash(const std::string& id)
{
    return !id.empty() && id[0] == '#' ? id.substr(1) : id;
}

// A pair value count of two per influence, every weight index inside the weights.
bool skinPairsFit(int pairValueCount, const int* pairs, int weightCount)
{
    if (pairValueCount % 2 != 0)
        return false;
    // Starts at 1 and steps by 2 to visit the weight half of each pair: with 6 values and 3
    // weights, entries 1, 3 and 5 must each lie in 0 to 2.
    for (int i = 1; i < pairValueCount; i += 2) {
        if (pairs[i] < 0 || pairs[i] >= weightCount)
            return false;
    }
    return true;
}

} // namespace

TSkin::TSkin(const char* name, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (name)
        m_record->name = name;
}

TSkin::~TSkin() = default;

bool TSkin::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* skin = other ? static_cast<ICioSkin*>(other->QueryInterface("ICioSkin", &part)) : nullptr;
    if (!skin || !CioTextsEqual(GetId(), skin->GetId()))
        return false;
    if (!CioObjectsEqual<ICioDom>(GetGeometryTarget(), skin->GetGeometryTarget()) ||
        !CioObjectsEqual<ICioDom>(GetMorphTarget(), skin->GetMorphTarget()))
        return false;
    // Zeroed because GetBindShapeMatrix leaves the buffer alone when there is no kit skin; two
    // unbound skins then compare equal here instead of comparing uninitialised floats.
    float mine[16] = {};
    float theirs[16] = {};
    GetBindShapeMatrix(mine);
    skin->GetBindShapeMatrix(theirs);
    if (!CioMatricesNearlyEqual(mine, theirs))
        return false;
    for (int i = 0; i < GetJointCount(); ++i) {
        const char* id = GetJoint(i, mine);
        const char* otherId = skin->GetJoint(i, theirs);
        if (!CioTextsEqual(id, otherId) || !CioMatricesNearlyEqual(mine, theirs))
            return false;
    }
    return true;
}

unsigned long TSkin::Create()
{
    ICioDocument* document = m_document;
    FCDocument* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    FCDController* controller = kit->GetControllerLibrary()->AddEntity();
    controller->SetDaeId(m_record->name);
    m_kit = controller;
    m_record->skin = controller->CreateSkinController();
    return m_record->skin ? CIO_OK : CIO_E_FAILED;
}

unsigned long TSkin::Attach(void* native)
{
    Record& r = *m_record;
    FCDSkinController* skin = FUDynamicCast<FCDSkinController>(static_cast<FUObject*>(native));
    // Stored before the check, so an object of another kind leaves no kit skin behind and the
    // calls that need one fail.
    r.skin = skin;
    if (!skin)
        return CIO_E_FAILED;
    if (FCDEntity* target = skin->GetTarget(); target && m_document) {
        const char* id = target->GetDaeId().c_str();
        r.morphTarget = m_document->FindMorph(id);
        if (!r.morphTarget)
            r.geometryTarget = m_document->FindGeometry(id);
    }
    // The extra data belongs to the controller around the kit skin, so m_kit has to be set before
    // the lookup and before makeSkinData, which does nothing without it.
    m_kit = skin->GetParent();
    auto* carried = m_kit ? dynamic_cast<TControllerObject*>(CioFindExtraObject(m_kit->GetExtra())) : nullptr;
    // Data already in the extra tree is shared, not replaced, which keeps the welds and chains
    // read from the file. New data is made just when there is none.
    if (carried)
        r.data = carried->GetSkin();
    if (!r.data)
        makeSkinData();
    return CIO_OK;
}

void TSkin::makeSkinData()
{
    Record& r = *m_record;
    if (!m_kit)
        return;
    r.data = new TSkinObject;
    auto* carrier = new TControllerObject;
    // The carrier in the extra tree and this record refer to the same TSkinObject, so a weld or
    // chain added later through the skin is there when the controller's extra data is written.
    carrier->SetSkin(r.data.Get());
    CioAttachExtraObject(m_kit->GetExtra(), carrier);
}

// Each weld read is a pair of id texts, such as "#hand" and "#prop". Both must name nodes of the
// document; a pair with an end that is not found is dropped.
unsigned long TSkin::Resolve()
{
    Record& r = *m_record;
    if (!r.data)
        return CIO_OK;
    for (const auto& weld : r.data->GetReadWelds()) {
        ICioNode* bone = m_document ? m_document->FindNode(skinWithoutHash(weld.first).c_str()) : nullptr;
        ICioNode* target = m_document ? m_document->FindNode(skinWithoutHash(weld.second).c_str()) : nullptr;
        if (bone && target)
            r.data->AddWeld(bone, target);
    }
    // Emptied so that a second Resolve does not add the same welds again. AddWeld fills another
    // list, so the loop above could run over this one undisturbed.
    r.data->ClearReadWelds();
    for (int i = 0; i < r.data->GetChainCount(); ++i) {
        // A chain that was read has no owner yet, so it gets this skin before it resolves.
        r.data->GetChain(i)->SetOwner(this);
        r.data->GetChain(i)->Resolve();
    }
    return CIO_OK;
}

unsigned long TSkin::setKitTarget(ICioDom* target)
{
    if (!m_record->skin)
        return CIO_E_FAILED;
    if (target)
        m_record->skin->SetTarget(CioKitOf<FCDEntity>(target));
    return CIO_OK;
}

unsigned long TSkin::SetGeometryTarget(ICioGeometry* geometry)
{
    // Setting the geometry already held succeeds even without a kit skin, as does null while none
    // is held.
    if (geometry == m_record->geometryTarget.Get())
        return CIO_OK;
    const unsigned long result = setKitTarget(geometry);
    // The held target changes after the kit call has succeeded, so a failure leaves the old one in
    // place.
    if (result == CIO_OK)
        m_record->geometryTarget = geometry;
    return result;
}

unsigned long TSkin::SetMorphTarget(ICioMorph* morph)
{
    if (morph == m_record->morphTarget.Get())
        return CIO_OK;
    const unsigned long result = setKitTarget(morph);
    if (result == CIO_OK)
        m_record->morphTarget = morph;
    return result;
}

unsigned long TSkin::SetBindShapeMatrix(const float* matrix)
{
    if (!matrix)
        return CIO_E_NULL_POINTER;
    if (!m_record->skin)
        return CIO_E_FAILED;
    m_record->skin->SetBindShapeTransform(FMMatrix44::FromColumnMajor(matrix));
    return CIO_OK;
}

unsigned long TSkin::AddJoint(const char* id, const float* inverseBindMatrix)
{
    if (!id || !inverseBindMatrix)
        return CIO_E_NULL_POINTER;
    if (!m_record->skin)
        return CIO_E_FAILED;
    m_record->skin->AddJoint(id, FMMatrix44::FromColumnMajor(inverseBindMatrix));
    return CIO_OK;
}

// Spreads one flat pair list over the vertices. With counts {2, 1}, pairs {0,0, 1,1, 0,2} and
// weights {0.75, 0.25, 1}, vertex 0 gets joint 0 at 0.75 and joint 1 at 0.25, and vertex 1 gets
// joint 0 at 1.
unsigned long TSkin::SetWeights(int vertexCount, const int* influenceCounts, int pairValueCount, const int* pairs,
                                int weightCount, const float* weights)
{
    if (vertexCount <= 0 || pairValueCount <= 0 || weightCount <= 0 || !influenceCounts || !pairs || !weights)
        return CIO_E_NULL_POINTER;
    // Checked before the kit skin is touched, so rejected input leaves the old influences in
    // place.
    if (!skinPairsFit(pairValueCount, pairs, weightCount))
        return CIO_E_NULL_POINTER;
    FCDSkinController* skin = m_record->skin.get();
    if (!skin)
        return CIO_E_FAILED;
    skin->SetInfluenceCount(size_t(vertexCount));
    skin->ReserveInfluences(size_t(pairValueCount / 2));
    // Runs on across vertices, because each vertex's pairs follow those of the one before.
    int i = 0;
    for (int v = 0; v < vertexCount; ++v) {
        // The bound on i stops the reading when the counts ask for more pairs than were given. The
        // value count is even by now, so pairs[i + 1] exists whenever pairs[i] does.
        for (int k = 0; k < influenceCounts[v] && i < pairValueCount; ++k, i += 2)
            skin->AddInfluence(size_t(v), pairs[i], weights[pairs[i + 1]]);
    }
    return CIO_OK;
}

unsigned long TSkin::AddWeld(ICioNode* weldNode, ICioNode* targetNode)
{
    if (!m_record->data)
        makeSkinData();
    if (!weldNode || !targetNode)
        return CIO_E_NULL_POINTER;
    if (!m_record->data)
        return CIO_E_FAILED;
    m_record->data->AddWeld(weldNode, targetNode);
    return CIO_OK;
}

int TSkin::GetWeldCount()
{
    return m_record->data ? m_record->data->GetWeldCount() : 0;
}

// Either out argument may be null, and a bad index leaves both untouched. CioHandOut releases what
// the slot held before, so the caller must pass slots that are null or hold a counted object,
// never uninitialised ones.
void TSkin::GetWeld(int index, ICioNode** weldNode, ICioNode** targetNode)
{
    if (index < 0 || index >= GetWeldCount())
        return;
    const auto weld = m_record->data->GetWeld(index);
    if (weldNode)
        CioHandOut(weldNode, weld.first);
    if (targetNode)
        CioHandOut(targetNode, weld.second);
}

ICioGeometry* TSkin::GetGeometryTarget()
{
    return m_record->geometryTarget.Get();
}

ICioMorph* TSkin::GetMorphTarget()
{
    return m_record->morphTarget.Get();
}

// Fills the caller's 16 floats and returns that same buffer; null means nothing was written.
const float* TSkin::GetBindShapeMatrix(float* matrix)
{
    if (!m_record->skin || !matrix)
        return nullptr;
    const float* values = m_record->skin->GetBindShapeTransform().Values();
    std::copy(values, values + 16, matrix);
    return matrix;
}

int TSkin::GetJointCount()
{
    return m_record->skin ? int(m_record->skin->GetJointCount()) : 0;
}

// The id points into the kit joint and is good as long as that joint stays unchanged. The matrix
// is optional.
const char* TSkin::GetJoint(int index, float* inverseBindMatrix)
{
    if (index < 0 || index >= GetJointCount())
        return nullptr;
    const FCDSkinController::Joint& joint = m_record->skin->GetJoint(size_t(index));
    if (inverseBindMatrix)
        std::copy(joint.bindPoseInverse.Values(), joint.bindPoseInverse.Values() + 16, inverseBindMatrix);
    return joint.id.c_str();
}

int TSkin::GetIKChainCount()
{
    return m_record->data ? m_record->data->GetChainCount() : 0;
}

unsigned long TSkin::CreateIKChain(ICioPoserIKChain** chain)
{
    if (!m_record->data)
        makeSkinData();
    if (!chain)
        return CIO_E_NULL_POINTER;
    if (!m_record->data)
        return CIO_E_FAILED;
    // Made with its owner, unlike a chain read from a file, which gets one in Resolve.
    CioSmartPtr<ICioPoserIKChain> made(new TPoserIKChain(this));
    made->Create();
    CioHandOut(chain, made.Get());
    m_record->data->AddChain(made);
    return CIO_OK;
}

// Adds no reference, unlike CreateIKChain, which hands the caller one.
ICioPoserIKChain* TSkin::GetIKChain(int index)
{
    return m_record->data && index >= 0 && index < GetIKChainCount() ? m_record->data->GetChain(index) : nullptr;
}

int TSkin::GetVertexCount()
{
    return m_record->skin ? int(m_record->skin->GetInfluenceCount()) : 0;
}

int TSkin::GetInfluenceCount(int vertex)
{
    if (vertex < 0 || vertex >= GetVertexCount())
        return 0;
    return int(m_record->skin->GetVertexInfluence(size_t(vertex)).size());
}

void TSkin::GetInfluence(int vertex, int k, int* joint, float* weight)
{
    // Covers a bad vertex too: its influence count is 0, so no k passes.
    if (k < 0 || k >= GetInfluenceCount(vertex))
        return;
    const FCDSkinController::Influence& influence = m_record->skin->GetVertexInfluence(size_t(vertex))[size_t(k)];
    if (joint)
        *joint = influence.first;
    if (weight)
        *weight = influence.second;
}
