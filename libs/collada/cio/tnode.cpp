/*
 * Keeps a wrapper tree of nodes in step with the kit's scene nodes beneath it. A node gets its kit
 * object in one of two ways: Create adds a fresh scene node under the kit object of the parent or
 * scene, and Attach wraps an existing one together with its children, transforms and first
 * instance. Resolve comes later, when links by id can be looked up. The hierarchy, transforms and
 * instances live in the Record, while deformer data sits in a rig held by the property holder.
 * Parent and child hold counted references to each other, so a tree has to be taken apart by
 * Delete or ReleaseHierarchy.
 */
#include "tnode.h"

#include "cioholderoperations.h"
#include "ciokitof.h"
#include "ciosettext.h"
#include "ciotextsequal.h"
#include "fcdcontroller.h"
#include "fcdentity.h"
#include "fcdentityinstance.h"
#include "fcdextra.h"
#include "fcdscenenode.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdttranslation.h"
#include "futrackedptr.h"
#include "tnodeparts.h"
#include "tpropertyholdercontent.h"

#include <string>

// Wrapper-side state of a node. The name is the one given to the constructor until Create replaces
// it with the document-unique id; later reads of the name go to the kit instead.
struct TNode::Record {
    std::string name;
    TArray<CioSmartPtr<ICioTransform>> transforms{8};
    TArray<CioSmartPtr<ICioNode>> children{8};
    // A copy of the parent's scene, stored in each node so that GetScene needs no walk upwards. It
    // has to be refreshed for a whole subtree when that subtree moves.
    CioSmartPtr<ICioScene> scene;
    // Counted, as are the parent's entries for its children. The two form a cycle that does not
    // come apart by itself.
    CioSmartPtr<ICioNode> parent;
    CioSmartPtr<ICioGeometryInstance> geometryInstance;
    CioSmartPtr<ICioNodeInstance> nodeInstance;
    CioSmartPtr<ICioMorphInstance> morphInstance;
    CioSmartPtr<ICioSkinInstance> skinInstance;
    CioSmartPtr<ICioLightInstance> lightInstance;
    CioSmartPtr<ICioCameraInstance> cameraInstance;
};

namespace {

// The kit's transform types for the node's kinds 0 .. 3.
const int kNodeKitTransformTypes[] = {FCDTransform::TRANSLATION, FCDTransform::ROTATION, FCDTransform::SCALE,
                                      FCDTransform::MATRIX};

// Axis letters of the three rotations AddRotation appends, first to last, per order.
const char kNodeRotationOrders[6][3] = {{'Z', 'Y', 'X'}, {'Y', 'Z', 'X'}, {'Z', 'X', 'Y'},
                                        {'X', 'Z', 'Y'}, {'Y', 'X', 'Z'}, {'X', 'Y', 'Z'}};

// Equal when both are null, unequal when one is, else by their kit entities' ids.
bool nodeDeformerNodesEqual(ICioNode* a, ICioNode* b)
{
    if (!a || !b)
        return a == b;
    // Two wrappers may stand for the same kit node, so the comparison goes down to the kit ids
    // instead of the wrapper pointers.
    auto* kitA = static_cast<FCDSceneNode*>(a->GetNativeObject());
    auto* kitB = static_cast<FCDSceneNode*>(b->GetNativeObject());
    if (!kitA || !kitB)
        return kitA == kitB;
    return kitA->GetDaeId() == kitB->GetDaeId();
}

// Equal when both are null, unequal when only the first is, else the first's IsEqual.
template <class T> bool nodePartsEqual(T* mine, T* other)
{
    if (!mine)
        return !other;
    return mine->IsEqual(other);
}

// Looked up at each use, because the maker of parts can be exchanged or absent. Callers handle
// null.
TNodeParts* nodeParts()
{
    return TNodeParts::Installed();
}

// Delivers a new instance: one reference for the caller, stored as the node's
// instance of its kind, its kit instance made by Create.
template <class T> unsigned long nodeDeliverInstance(T* made, T** out, CioSmartPtr<T>& field)
{
    if (!out)
        return CIO_E_NULL_POINTER;
    if (!made)
        return CIO_E_FAILED;
    // Holds the new object while the caller's reference and then the node's own are taken, so its
    // count can't fall to zero in between.
    CioSmartPtr<T> instance(made);
    CioHandOut(out, made);
    instance->Create();
    // Replaces an earlier instance of the same kind; the node keeps one per kind.
    field = made;
    return CIO_OK;
}

// Binds a new instance to the kit instance and stores it when that succeeds.
template <class T> void nodeAttachInstance(T* made, FCDEntityInstance* kitInstance, CioSmartPtr<T>& field)
{
    // If Attach fails, this is the last reference, the wrapper goes away with it and the field
    // stays as it was.
    CioSmartPtr<T> instance(made);
    if (instance && instance->Attach(kitInstance) == CIO_OK)
        field = instance;
}

// Climbs from the node through its parents, and the node itself counts as part of its own subtree.
// For a chain A, B, C with A on top, asking whether C is below A visits C, B and A and returns
// true.
bool nodeIsInSubtreeOf(ICioNode* node, ICioNode* root)
{
    for (ICioNode* walk = node; walk; walk = walk->GetParent()) {
        if (walk == root)
            return true;
    }
    return false;
}

} // namespace

TNode::TNode(const char* name, ICioScene* scene) : TDocumentEntity(nullptr), m_record(new Record)
{
    if (name)
        m_record->name = name;
    m_record->scene = scene;
}

// The scene is copied from the parent here, so a child of a document node starts with no scene and
// finds its document through the parent.
TNode::TNode(ICioNode* parent, const char* name) : TDocumentEntity(nullptr), m_record(new Record)
{
    if (name)
        m_record->name = name;
    m_record->parent = parent;
    m_record->scene = parent ? parent->GetScene() : nullptr;
}

// Neither scene nor parent is set, which leaves GetDocument to fall back on the document pointer
// stored in the base.
TNode::TNode(const char* name, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (name)
        m_record->name = name;
}

TNode::~TNode()
{
    setHolder(nullptr);
    m_record->geometryInstance = nullptr;
    m_record->nodeInstance = nullptr;
    m_record->morphInstance = nullptr;
    m_record->skinInstance = nullptr;
    m_record->lightInstance = nullptr;
    m_record->cameraInstance = nullptr;
    m_record->parent = nullptr;
    m_record->scene = nullptr;
    m_record->children.Clear();
    m_record->transforms.Clear();
}

// Works from the leaves up: the children are released first, then the list that holds them, then
// the links upwards. The kit nodes are not released here; the wrapper only forgets its own.
void TNode::ReleaseHierarchy(ICioNode* node)
{
    auto* tnode = dynamic_cast<TNode*>(node);
    if (!tnode)
        return;
    // Each child gives up its counted reference to this node during the loop, and one of those may
    // be the last. Without this one the record could vanish while it is still being read.
    CioSmartPtr<ICioNode> keep(node);
    Record& record = *tnode->m_record;
    for (int i = 0; i < record.children.GetCount(); ++i)
        ReleaseHierarchy(record.children[i]);
    record.children.Clear();
    record.parent = nullptr;
    record.scene = nullptr;
    tnode->m_document = nullptr;
    tnode->m_kit = nullptr;
    tnode->setHolder(nullptr);
}

// Checks the cheap things first: id, joint flag and child count. Then come the subtree, the
// properties and the placed parts.
bool TNode::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* node = other ? static_cast<ICioNode*>(other->QueryInterface("ICioNode", &part)) : nullptr;
    if (!node || !CioTextsEqual(GetId(), node->GetId()) || IsJoint() != node->IsJoint())
        return false;
    if (GetChildCount() != node->GetChildCount())
        return false;
    // Children are matched by id, not by position, so the same children in another order still
    // compare equal. A child without an id has no match and makes the nodes unequal.
    for (int i = 0; i < GetChildCount(); ++i) {
        ICioNode* child = GetChild(i);
        const char* childId = child->GetId();
        ICioNode* match = childId ? node->FindChild(childId, false) : nullptr;
        if (!match || !child->IsEqual(match))
            return false;
    }
    if (!CioHolderPropertiesEqual(this, node))
        return false;
    if (GetRotationOrder() != node->GetRotationOrder() || IsDeformerZone() != node->IsDeformerZone() ||
        IsDeformerBase() != node->IsDeformerBase() || IsDeformer() != node->IsDeformer())
        return false;
    // These nodes are compared by id alone. A full IsEqual on them could lead back into the
    // hierarchy being compared and not come to an end.
    if (!nodeDeformerNodesEqual(GetDeformerZoneNode(), node->GetDeformerZoneNode()) ||
        !nodeDeformerNodesEqual(GetDeformerBaseNode(), node->GetDeformerBaseNode()))
        return false;
    return nodePartsEqual(GetGeometryInstance(), node->GetGeometryInstance()) &&
           nodePartsEqual(GetSkinInstance(), node->GetSkinInstance()) &&
           nodePartsEqual(GetLightInstance(), node->GetLightInstance()) &&
           nodePartsEqual(GetCameraInstance(), node->GetCameraInstance()) && nodePartsEqual(GetPoserRig(), node->GetPoserRig());
}

// Needs a parent or scene that is already bound to the kit, because the new scene node is added
// below that kit object. Parents are therefore created before their children.
unsigned long TNode::Create()
{
    // A parent takes precedence over the scene, since a child node carries both. Taking the scene
    // first would put each child at the top level of the kit.
    FCDSceneNode* kitParent =
        m_record->parent ? CioKitOf<FCDSceneNode>(m_record->parent) : CioKitOf<FCDSceneNode>(m_record->scene);
    ICioDocument* document = GetDocument();
    if (!kitParent || !document)
        return CIO_E_FAILED;
    FCDSceneNode* sceneNode = kitParent->AddChildNode();
    m_kit = sceneNode;
    sceneNode->SetName(m_record->name);
    // Name and sub-id take the text as given, and only the id is made unique. If "Hip" is already
    // in use, the second node is still named "Hip" with sub-id "Hip", but gets a different id.
    sceneNode->SetSubId(m_record->name);
    m_record->name = document->MakeUniqueId(m_record->name.c_str());
    sceneNode->SetDaeId(m_record->name);
    TPropertyHolderContent* holder = CioFindOrMakeHolder(sceneNode->GetExtra());
    setHolder(holder);
    TNodeParts* parts = nodeParts();
    if (holder && parts)
        holder->SetCustomSettings(parts->MakeCustomSettings(this));
    return CIO_OK;
}

// Binds an existing kit node and builds wrappers for everything below it, depth first. It returns
// before instances are linked to their targets, which is left to Resolve.
unsigned long TNode::Attach(void* native)
{
    FCDSceneNode* sceneNode = FUDynamicCast<FCDSceneNode>(static_cast<FUObject*>(native));
    m_kit = sceneNode;
    if (!sceneNode)
        return CIO_E_FAILED;
    for (size_t i = 0; i < sceneNode->GetChildrenCount(); ++i) {
        FCDSceneNode* kitChild = sceneNode->GetChild(i);
        // The kit id is passed as the name, but Attach does not write it back. A child whose
        // Attach fails is dropped and does not appear in the list.
        CioSmartPtr<ICioNode> child(new TNode(this, kitChild->GetDaeId().c_str()));
        if (child->Attach(kitChild) == CIO_OK)
            m_record->children.Add(child);
    }
    wrapFirstInstance();
    TNodeParts* parts = nodeParts();
    // One entry per kit transform, null where no wrapper can be made, so that an index here means
    // the same transform as in the kit.
    for (size_t i = 0; i < sceneNode->GetTransformCount(); ++i)
        m_record->transforms.Add(parts ? parts->MakeTransformWrapper(sceneNode->GetTransform(i)) : nullptr);
    setHolder(CioFindOrMakeHolder(sceneNode->GetExtra()));
    return CIO_OK;
}

// Expects m_kit to be set, as Attach does before the call. Only instance 0 is looked at, and it
// fills at most one of the instance fields.
void TNode::wrapFirstInstance()
{
    FCDSceneNode* sceneNode = m_kit;
    TNodeParts* parts = nodeParts();
    if (!parts || sceneNode->GetInstanceCount() == 0)
        return;
    FCDEntityInstance* kitInstance = sceneNode->GetInstance(0);
    FCDEntity* entity = kitInstance->GetEntity();
    // An instance without an entity is treated as the plain ENTITY type, which ends in the default
    // branch and leaves the node without an instance.
    switch (entity ? entity->GetType() : FCDEntity::ENTITY) {
    case FCDEntity::CAMERA:
        nodeAttachInstance(parts->MakeCameraInstance(this), kitInstance, m_record->cameraInstance);
        break;
    case FCDEntity::LIGHT:
        nodeAttachInstance(parts->MakeLightInstance(this), kitInstance, m_record->lightInstance);
        break;
    case FCDEntity::GEOMETRY:
        nodeAttachInstance(parts->MakeGeometryInstance(this), kitInstance, m_record->geometryInstance);
        break;
    case FCDEntity::CONTROLLER: {
        // The entity type has just been checked, which makes the static cast valid. A controller
        // is either a morph or a skin here, and one that is neither gets no wrapper.
        auto* controller = static_cast<FCDController*>(entity);
        if (controller->IsMorph())
            nodeAttachInstance(parts->MakeMorphInstance(this), kitInstance, m_record->morphInstance);
        else if (controller->IsSkin())
            nodeAttachInstance(parts->MakeSkinInstance(this), kitInstance, m_record->skinInstance);
        break;
    }
    case FCDEntity::SCENE_NODE:
        nodeAttachInstance(parts->MakeNodeInstance(this), kitInstance, m_record->nodeInstance);
        break;
    default:
        break;
    }
}

// Second pass after Attach. It has to wait until the tree is complete, because a node instance may
// point at a node that is attached later than its own.
unsigned long TNode::Resolve()
{
    for (int i = 0; i < m_record->children.GetCount(); ++i)
        m_record->children[i]->Resolve();
    // Without a document there is nothing to look ids up in, so the node's own links are left
    // alone and this still counts as success.
    if (!GetDocument())
        return CIO_OK;
    if (m_record->skinInstance)
        m_record->skinInstance->Resolve();
    if (m_record->morphInstance)
        m_record->morphInstance->Resolve();
    if (m_record->nodeInstance)
        m_record->nodeInstance->Resolve();
    return TPropertyHolderOf::Resolve();
}

// Tries the scene, then the parent, then the stored pointer. For a grandchild of a document node
// this climbs two parents and returns the document held by the top one.
ICioDocument* TNode::GetDocument()
{
    if (m_record->scene)
        return m_record->scene->GetDocument();
    if (m_record->parent)
        return m_record->parent->GetDocument();
    return m_document;
}

const char* TNode::GetName()
{
    return m_kit ? m_kit->GetName().c_str() : nullptr;
}

unsigned long TNode::SetName(const char* name)
{
    return CioSetText(m_kit.get(), &FCDEntity::SetName, name);
}

// Takes exactly 0 or 1. Another value, such as 2, leaves the flag unchanged and is answered with
// the same code as a null pointer.
unsigned long TNode::SetJoint(int joint)
{
    if (!m_kit)
        return CIO_E_FAILED;
    if (joint != 0 && joint != 1)
        return CIO_E_NULL_POINTER;
    m_kit->SetJointFlag(joint == 1);
    return CIO_OK;
}

unsigned long TNode::CreateChild(const char* name, ICioNode** child)
{
    if (!name || !child)
        return CIO_E_NULL_POINTER;
    // The smart pointer owns the child until the list has it. The caller gets a reference of its
    // own, to be released separately.
    CioSmartPtr<ICioNode> made(new TNode(this, name));
    CioHandOut(child, made.Get());
    made->Create();
    m_record->children.Add(made);
    return CIO_OK;
}

unsigned long TNode::CreateGeometryInstance(ICioGeometryInstance** out)
{
    TNodeParts* parts = nodeParts();
    return nodeDeliverInstance(parts ? parts->MakeGeometryInstance(this) : nullptr, out, m_record->geometryInstance);
}

unsigned long TNode::CreateMorphInstance(ICioMorphInstance** out)
{
    TNodeParts* parts = nodeParts();
    return nodeDeliverInstance(parts ? parts->MakeMorphInstance(this) : nullptr, out, m_record->morphInstance);
}

unsigned long TNode::CreateSkinInstance(ICioSkinInstance** out)
{
    TNodeParts* parts = nodeParts();
    return nodeDeliverInstance(parts ? parts->MakeSkinInstance(this) : nullptr, out, m_record->skinInstance);
}

unsigned long TNode::CreateLightInstance(ICioLightInstance** out)
{
    TNodeParts* parts = nodeParts();
    return nodeDeliverInstance(parts ? parts->MakeLightInstance(this) : nullptr, out, m_record->lightInstance);
}

unsigned long TNode::CreateCameraInstance(ICioCameraInstance** out)
{
    TNodeParts* parts = nodeParts();
    return nodeDeliverInstance(parts ? parts->MakeCameraInstance(this) : nullptr, out, m_record->cameraInstance);
}

// Makes the rig on first use and stores it in the holder before calling Create on it. Later calls
// return the same rig. The setters that turn a node into a deformer part come through here, while
// the queries use GetPoserRig and so do not create a rig just by asking.
ICioPoserRig* TNode::rigOnDemand()
{
    TPropertyHolderContent* holder = holderContent();
    TNodeParts* parts = nodeParts();
    if (holder && !holder->GetRig() && parts) {
        holder->SetRig(parts->MakePoserRig(this));
        if (holder->GetRig())
            holder->GetRig()->Create();
    }
    return holder ? holder->GetRig() : nullptr;
}

unsigned long TNode::GetOrCreatePoserRig(ICioPoserRig** out)
{
    if (!out)
        return CIO_E_NULL_POINTER;
    ICioPoserRig* rig = rigOnDemand();
    if (!rig)
        return CIO_E_FAILED;
    CioHandOut(out, rig);
    return CIO_OK;
}

// Adds to the kit and to the wrapper list together, which keeps both in the same order. The result
// is an FCDTransform passed as void*, so callers must cast it back to exactly that type before
// narrowing it.
void* TNode::appendTransform(int kitType)
{
    if (!m_kit)
        return nullptr;
    FCDTransform* transform = m_kit->AddTransform(kitType);
    if (!transform)
        return nullptr;
    TNodeParts* parts = nodeParts();
    // A null wrapper is stored too. Skipping it would shift the index of each transform added
    // afterwards.
    m_record->transforms.Add(parts ? parts->MakeTransformWrapper(transform) : nullptr);
    return transform;
}

unsigned long TNode::AddTranslation(float x, float y, float z)
{
    if (!m_kit)
        return CIO_E_FAILED;
    auto* translation = FUDynamicCast<FCDTTranslation>(static_cast<FCDTransform*>(appendTransform(FCDTransform::TRANSLATION)));
    if (!translation)
        return CIO_E_WRONG_TYPE;
    translation->SetTranslation(FMVector3(x, y, z));
    return CIO_OK;
}

unsigned long TNode::AddScale(float x, float y, float z)
{
    if (!m_kit)
        return CIO_E_FAILED;
    auto* scale = FUDynamicCast<FCDTScale>(static_cast<FCDTransform*>(appendTransform(FCDTransform::SCALE)));
    if (!scale)
        return CIO_E_WRONG_TYPE;
    scale->SetScale(FMVector3(x, y, z));
    return CIO_OK;
}

// Splits the rotation into three single-axis transforms, appended in the sequence the order table
// gives. With order 0 and angles x=10, y=20, z=30, the first turns 30 about Z, the second 20 about
// Y and the third 10 about X.
unsigned long TNode::AddRotation(float x, float y, float z, int order)
{
    if (!m_kit)
        return CIO_E_FAILED;
    FCDTRotation* rotations[3];
    for (FCDTRotation*& rotation : rotations)
        rotation = FUDynamicCast<FCDTRotation>(static_cast<FCDTransform*>(appendTransform(FCDTransform::ROTATION)));
    if (order < 0 || order > 5)
        return CIO_E_NULL_POINTER;
    for (int i = 0; i < 3; ++i) {
        if (!rotations[i])
            continue;
        const char axis = kNodeRotationOrders[order][i];
        // The axis letter picks both the angle and the unit vector, so for 'Y' the pair is y and
        // (0, 1, 0).
        const float angle = axis == 'X' ? x : (axis == 'Y' ? y : z);
        const FMVector3 unit(axis == 'X' ? 1.0f : 0.0f, axis == 'Y' ? 1.0f : 0.0f, axis == 'Z' ? 1.0f : 0.0f);
        rotations[i]->SetAngleAxis(FMAngleAxis(unit, angle));
        // Gives each rotation a sub-id by axis, such as "rotateZ", by which it can be told from
        // its two neighbours.
        rotations[i]->SetSubId(std::string("rotate") + axis);
    }
    return CIO_OK;
}

// Does not make a rig. Until one exists the order cannot be stored, and the call returns
// CIO_E_WRONG_STATE.
unsigned long TNode::SetRotationOrder(int order)
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->SetRotationOrder(order) : CIO_E_WRONG_STATE;
}

ICioTransform* TNode::AddTransform(int kind)
{
    // The range is checked before the table is indexed. When the kit refuses the transform,
    // returning here also keeps the last line from handing out an older transform as the new one.
    if (kind < 0 || kind > 3 || !appendTransform(kNodeKitTransformTypes[kind]))
        return nullptr;
    // The entry just appended is the last one. It can be null although the kit transform was
    // added, namely when no wrapper was made for it.
    return m_record->transforms[m_record->transforms.GetCount() - 1].Get();
}

unsigned long TNode::SetSubId(const char* sid)
{
    if (!m_kit)
        return CIO_E_FAILED;
    if (!sid)
        return CIO_E_NULL_POINTER;
    m_kit->SetSubId(sid);
    return CIO_OK;
}

const char* TNode::GetSubId()
{
    return m_kit ? m_kit->GetSubId().c_str() : nullptr;
}

bool TNode::IsJoint()
{
    return m_kit && m_kit->GetJointFlag();
}

ICioNode* TNode::GetParent()
{
    return m_record->parent.Get();
}

int TNode::GetChildCount()
{
    return m_record->children.GetCount();
}

ICioNode* TNode::GetChild(int index)
{
    return m_record->children[index].Get();
}

// Searches depth first and returns the first match, without testing the node itself. If child A
// has a child X and A's next sibling is also called X, the recursive search finds the one below A,
// the flat search the sibling.
ICioNode* TNode::FindChild(const char* id, bool recursive)
{
    if (!id)
        return nullptr;
    for (int i = 0; i < m_record->children.GetCount(); ++i) {
        ICioNode* child = m_record->children[i].Get();
        if (CioTextsEqual(child->GetId(), id))
            return child;
        ICioNode* below = recursive ? child->FindChild(id, true) : nullptr;
        if (below)
            return below;
    }
    return nullptr;
}

ICioScene* TNode::GetScene()
{
    return m_record->scene.Get();
}

int TNode::GetTransformCount()
{
    return m_record->transforms.GetCount();
}

ICioTransform* TNode::GetTransform(int index)
{
    return m_record->transforms[index].Get();
}

unsigned long TNode::GetLocalMatrix(float* matrix)
{
    if (!m_kit)
        return CIO_E_FAILED;
    if (!matrix)
        return CIO_E_NULL_POINTER;
    // Copies the whole 4x4 matrix, so the caller's buffer must hold 16 floats. GetWorldMatrix asks
    // the same.
    const FMMatrix44 local = m_kit->ToMatrix();
    std::memcpy(matrix, local.m, sizeof local.m);
    return CIO_OK;
}

unsigned long TNode::GetWorldMatrix(float* matrix)
{
    if (!m_kit)
        return CIO_E_FAILED;
    if (!matrix)
        return CIO_E_NULL_POINTER;
    const FMMatrix44 world = m_kit->CalculateWorldTransform();
    std::memcpy(matrix, world.m, sizeof world.m);
    return CIO_OK;
}

int TNode::GetRotationOrder()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->GetRotationOrder() : 0;
}

bool TNode::IsDeformerZone()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig && rig->IsDeformerZone();
}

bool TNode::IsDeformerBase()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig && rig->IsDeformerBase();
}

bool TNode::IsDeformer()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig && rig->IsDeformer();
}

ICioNode* TNode::GetDeformerZoneNode()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->GetDeformerZoneNode() : nullptr;
}

ICioNode* TNode::GetDeformerBaseNode()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->GetDeformerBaseNode() : nullptr;
}

unsigned long TNode::SetDeformerZone()
{
    ICioPoserRig* rig = rigOnDemand();
    return rig ? rig->SetDeformerZone() : CIO_E_FAILED;
}

unsigned long TNode::SetDeformerBase()
{
    ICioPoserRig* rig = rigOnDemand();
    return rig ? rig->SetDeformerBase() : CIO_E_FAILED;
}

unsigned long TNode::SetDeformer(ICioNode* base, ICioNode* zone)
{
    ICioPoserRig* rig = rigOnDemand();
    return rig ? rig->SetDeformer(base, zone) : CIO_E_FAILED;
}

ICioGeometryInstance* TNode::GetGeometryInstance()
{
    return m_record->geometryInstance.Get();
}

ICioSkinInstance* TNode::GetSkinInstance()
{
    return m_record->skinInstance.Get();
}

ICioMorphInstance* TNode::GetMorphInstance()
{
    return m_record->morphInstance.Get();
}

ICioLightInstance* TNode::GetLightInstance()
{
    return m_record->lightInstance.Get();
}

ICioCameraInstance* TNode::GetCameraInstance()
{
    return m_record->cameraInstance.Get();
}

ICioNodeInstance* TNode::GetNodeInstance()
{
    return m_record->nodeInstance.Get();
}

// Returns only a rig that is already there. Null is the normal answer for a node without deformer
// data, and the queries turn it into 0, false or null.
ICioPoserRig* TNode::GetPoserRig()
{
    return holderContent() ? holderContent()->GetRig() : nullptr;
}

int TNode::GetDeformerZonePairCount()
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->GetDeformerZonePairCount() : 0;
}

unsigned long TNode::GetDeformerZonePair(int index, float* first, float* second)
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->GetDeformerZonePair(index, first, second) : CIO_E_FAILED;
}

// Unlike the deformer setters, this needs an existing rig and fails without one, so the node has
// to be marked or given a rig first.
unsigned long TNode::AddDeformerZonePair(float first, float second)
{
    ICioPoserRig* rig = GetPoserRig();
    return rig ? rig->AddDeformerZonePair(first, second) : CIO_E_FAILED;
}

// Removes the subtree from the wrappers, the document's ids and the kit, children before their
// parent. Afterwards the object may still be referenced, but it is unbound: GetName returns null
// and the matrix getters fail.
void TNode::Delete()
{
    CioSmartPtr<ICioNode> keep(this); // the parent's or scene's list may hold the last reference
    // Counts down because each child's Delete calls RemoveChild on this node and shortens the
    // list. With three children the indices are 2, 1, 0; counting up would skip the child that
    // moves into the freed place.
    for (int i = m_record->children.GetCount(); i-- > 0;)
        m_record->children[i]->Delete();
    ICioNode* self = this;
    if (m_record->parent)
        m_record->parent->RemoveChild(&self);
    else if (m_record->scene)
        m_record->scene->RemoveRootNode(&self);
    // Still reachable after the removal above, since RemoveChild changes the list only and leaves
    // this node's parent and scene set.
    ICioDocument* document = GetDocument();
    const char* id = GetId();
    if (document && id)
        document->UnregisterNodeId(id);
    // Kept in a local so that holder, transforms and m_kit can be let go first. The holder comes
    // from this scene node's extra and must not be used once the node is released.
    FCDSceneNode* sceneNode = m_kit;
    setHolder(nullptr);
    m_record->transforms.Clear();
    m_kit = nullptr;
    if (sceneNode)
        sceneNode->Release();
}

// Takes the child out of the list and nothing more. Its parent pointer, its scene and the kit
// hierarchy stay as they are, and Delete and MoveTo deal with them.
bool TNode::RemoveChild(ICioNode** child)
{
    return child && m_record->children.Remove(CioSmartPtr<ICioNode>(*child));
}

// Changes four things that must agree in the end: the wrapper lists, the kit hierarchy, the parent
// pointer and the scene of the subtree.
bool TNode::MoveTo(ICioNode** newParent)
{
    ICioNode* target = newParent ? *newParent : nullptr;
    // Moving a node below itself or one of its descendants would close a loop, and walks over
    // parents or children would not end.
    if (!target || nodeIsInSubtreeOf(target, this))
        return false;
    const char* id = GetId();
    // A direct child of the target with this id ends the move with success and no change. That
    // covers a node that is already in place, which finds itself.
    if (id && target->FindChild(id, false))
        return true;
    // The old list may hold the last reference, and the node belongs to no list between the
    // removal and AddChild.
    CioSmartPtr<ICioNode> keep(this);
    ICioNode* self = this;
    FCDSceneNode* oldKitParent = nullptr;
    if (m_record->parent) {
        m_record->parent->RemoveChild(&self);
        oldKitParent = CioKitOf<FCDSceneNode>(m_record->parent);
    } else if (m_record->scene) {
        m_record->scene->RemoveRootNode(&self);
        oldKitParent = CioKitOf<FCDSceneNode>(m_record->scene);
    }
    target->AddChild(&self);
    // Linked below the new parent before leaving the old one, so the kit
    // never finds the scene node without parents and frees it.
    FCDSceneNode* sceneNode = m_kit;
    FCDSceneNode* newKitParent = CioKitOf<FCDSceneNode>(target);
    const bool linked = sceneNode && newKitParent && newKitParent->AddChildNode(sceneNode);
    // When both kit parents are the same object, removing the node would undo the link it should
    // keep.
    if (linked && oldKitParent && oldKitParent != newKitParent)
        oldKitParent->RemoveChildNode(sceneNode);
    m_record->parent = target;
    // The document is now found through the new scene or parent, so a former document node drops
    // its own pointer.
    m_document = nullptr;
    setSceneOfSubtree(target->GetScene());
    return true;
}

// Each node stores its scene, so a move has to rewrite the value all the way down. A null scene is
// valid and applies below a document node.
void TNode::setSceneOfSubtree(ICioScene* scene)
{
    m_record->scene = scene;
    for (int i = 0; i < m_record->children.GetCount(); ++i) {
        auto* child = dynamic_cast<TNode*>(m_record->children[i].Get());
        if (child)
            child->setSceneOfSubtree(scene);
    }
}

// Appends to the list only; setting the parent and linking the kit nodes is up to the caller, as
// in MoveTo. Success is read from the count, which must have grown.
bool TNode::AddChild(ICioNode** child)
{
    if (!child)
        return false;
    const int before = m_record->children.GetCount();
    m_record->children.Add(*child);
    return m_record->children.GetCount() > before;
}
