/*
 * Places a skin at a node through a kit controller instance and keeps a cached list of the scene
 * nodes its skeleton roots name. Create, Attach and each change of the roots just set a flag; the
 * search itself waits for UpdateJoints, which GetJoint calls before it indexes. The roots live in
 * the kit instance as URIs, so the cache can be rebuilt from them.
 */
#include "tskininstance.h"

#include "ciokitof.h"
#include <algorithm>
#include <string>

#include "fcdcontroller.h"
#include "fcdocument.h"
#include "fcdscenenode.h"

TSkinInstance::TSkinInstance(ICioNode* owner) : TCountedObject(owner, &ICioSkinInstance::GetSkin, "ICioSkinInstance") {}

TSkinInstance::~TSkinInstance() = default;

unsigned long TSkinInstance::Create()
{
    if (!ownerSceneNode())
        return CIO_E_FAILED;
    m_skeletonChanged = true;
    return TCountedObject::Create();
}

unsigned long TSkinInstance::Attach(void* native)
{
    const unsigned long result = attachKit(native, &ICioDocument::FindSkin, true);
    // Joints are found again on the next update (a needless search without a document).
    if (result == CIO_OK)
        m_skeletonChanged = true;
    return result;
}

unsigned long TSkinInstance::Resolve()
{
    return m_entity ? m_entity->Resolve() : CIO_OK;
}

unsigned long TSkinInstance::SetSkin(ICioSkin* skin)
{
    return setEntity<FCDController>(skin, CIO_E_FAILED);
}

// The UV target comes from the controller of the skin held at this moment, so the skin should be
// set before materials are bound.
unsigned long TSkinInstance::BindMaterial(ICioMaterial* material, const char* symbol)
{
    return m_bindings.Add(m_instance.get(), material, symbol,
                          TMaterialBindings::UvTargetOfController(GetDocument(), CioKitOf<FCDController>(m_entity)));
}

ICioSkin* TSkinInstance::GetSkin()
{
    return m_entity;
}

ICioNode* TSkinInstance::GetNode()
{
    return m_owner;
}

unsigned long TSkinInstance::AddSkeletonRoot(ICioNode* node)
{
    if (!m_instance)
        return CIO_E_WRONG_STATE;
    FCDSceneNode* root = CioKitOf<FCDSceneNode>(node);
    if (!root)
        return CIO_E_NULL_POINTER;
    // Works on a copy of the root list, which takes effect when it is set back. The URI has just a
    // fragment, so a node with id "hip" is named as "#hip".
    std::vector<FUUri> roots = m_instance->GetSkeletonRoots();
    FUUri uri;
    uri.SetFragment(root->GetDaeId());
    roots.push_back(uri);
    m_instance->SetSkeletonRoots(roots);
    m_skeletonChanged = true;
    return CIO_OK;
}

// Erases every root whose fragment equals the node's id, so a node that was added twice is gone
// after one call.
bool TSkinInstance::RemoveSkeletonRoot(ICioNode* node)
{
    FCDSceneNode* root = CioKitOf<FCDSceneNode>(node);
    if (!m_instance || !root)
        return false;
    std::vector<FUUri> roots = m_instance->GetSkeletonRoots();
    roots.erase(
        std::remove_if(roots.begin(), roots.end(), [root](const FUUri& uri) { return uri.GetFragment() == root->GetDaeId(); }),
        roots.end());
    m_instance->SetSkeletonRoots(roots);
    m_skeletonChanged = true;
    return true;
}

int TSkinInstance::UpdateJoints()
{
    // Without an instance the flag stays set, so the search still happens once there is one.
    if (m_skeletonChanged && m_instance) {
        m_skeletonChanged = false;
        // Roots given by the caller or the file stay; without any they follow from the bound joints.
        if (m_instance->GetSkeletonRoots().empty())
            m_instance->CalculateRootIds();
        m_skeletonNodes.clear();
        FCDocument* kit = m_instance->GetDocument();
        for (const FUUri& root : m_instance->GetSkeletonRoots()) {
            // A root that names no scene node is skipped: with roots "#a" and "#b" and just "a" in
            // the scene, the count is 1.
            if (FCDSceneNode* found = kit->FindSceneNode(root.GetFragment()))
                m_skeletonNodes.emplace_back(found);
        }
        if (m_skeletonNodes.empty() && kit->GetVisualSceneInstance())
            m_skeletonNodes.emplace_back(kit->GetVisualSceneInstance());
    }
    return int(m_skeletonNodes.size());
}

ICioNode* TSkinInstance::GetJoint(int index)
{
    // UpdateJoints runs inside the test, so the index is checked against the current list and not
    // one from before a root change.
    if (index < 0 || index >= UpdateJoints())
        return nullptr;
    // The pointer is tracked and turns null if the kit node is deleted, hence the test below. The
    // document then maps the kit node to its own node by id.
    FCDSceneNode* node = m_skeletonNodes[size_t(index)];
    ICioDocument* document = GetDocument();
    return node && document ? document->FindNode(node->GetDaeId().c_str()) : nullptr;
}
