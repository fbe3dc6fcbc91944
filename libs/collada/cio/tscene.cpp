/*
 * Keeps a list of root nodes beside a kit visual scene. The kit scene is either added by Create or
 * taken over by Attach, which also builds a node for each kit child it can attach. Searches,
 * comparison and Resolve start at the root list and leave the deeper levels to the nodes
 * themselves. A scene that closes needs ReleaseNodes, because its subtrees hold references to each
 * other and to the scene.
 */
#include "tscene.h"

#include "ciotextsequal.h"
#include "fcdentityreference.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "futrackedptr.h"
#include "tnode.h"

#include <cstring>
#include <string>

struct TScene::Record {
    std::string id;
    TArray<CioSmartPtr<ICioNode>> rootNodes{8};
};

TScene::TScene(const char* id, ICioDocument* document) : TDocumentEntity(document), m_record(new Record)
{
    if (id)
        m_record->id = id;
}

// Defined here because the unique_ptr needs the complete Record to delete it.
TScene::~TScene() = default;

// The hierarchies are taken apart while the list still holds the roots; after Clear there would be
// no way to reach them from here.
void TScene::ReleaseNodes()
{
    for (int i = 0; i < m_record->rootNodes.GetCount(); ++i)
        TNode::ReleaseHierarchy(m_record->rootNodes[i]);
    m_record->rootNodes.Clear();
}

// Root order counts: roots A, B differ from B, A unless A equals B. The counts are compared first,
// so the loop indexes both scenes within range.
bool TScene::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    auto* scene = other ? static_cast<ICioScene*>(other->QueryInterface("ICioScene", &part)) : nullptr;
    if (!scene || !CioTextsEqual(GetId(), scene->GetId()) || GetRootNodeCount() != scene->GetRootNodeCount())
        return false;
    for (int i = 0; i < GetRootNodeCount(); ++i) {
        if (!GetRootNode(i)->IsEqual(scene->GetRootNode(i)))
            return false;
    }
    return true;
}

unsigned long TScene::Create()
{
    ICioDocument* document = m_document;
    auto* kit = document ? static_cast<FCDocument*>(document->GetNativeObject()) : nullptr;
    if (!kit)
        return CIO_E_FAILED;
    FCDSceneNode* visualScene = kit->GetVisualSceneLibrary()->AddEntity();
    // The id asked for gives way to the one MakeUniqueId returns, so the record and the kit scene
    // carry the same id.
    m_record->id = document->MakeUniqueId(m_record->id.c_str());
    visualScene->SetDaeId(m_record->id);
    // The first visual scene made is the one the document instantiates.
    if (!kit->GetVisualSceneInstance())
        kit->GetVisualSceneRootReference()->SetEntity(visualScene);
    m_kit = visualScene;
    return CIO_OK;
}

unsigned long TScene::Attach(void* native)
{
    FCDSceneNode* visualScene = FUDynamicCast<FCDSceneNode>(static_cast<FUObject*>(native));
    if (!visualScene)
        return CIO_E_FAILED;
    m_kit = visualScene;
    m_record->id = visualScene->GetDaeId();
    for (size_t i = 0; i < visualScene->GetChildrenCount(); ++i) {
        FCDSceneNode* kitNode = visualScene->GetChild(i);
        CioSmartPtr<ICioNode> node(new TNode(kitNode->GetDaeId().c_str(), this));
        // A node that cannot attach is left out and goes away with its smart pointer; the scene
        // still attaches.
        if (node->Attach(kitNode) == CIO_OK)
            m_record->rootNodes.Add(node);
    }
    return CIO_OK;
}

unsigned long TScene::Resolve()
{
    for (int i = 0; i < m_record->rootNodes.GetCount(); ++i)
        m_record->rootNodes[i]->Resolve();
    return CIO_OK;
}

unsigned long TScene::CreateNode(const char* id, ICioNode** out)
{
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    CioSmartPtr<ICioNode> node(new TNode(id, this));
    node->Create();
    // The caller gets a reference of its own, apart from the one the root list keeps.
    CioHandOut(out, node.Get());
    m_record->rootNodes.Add(node);
    return CIO_OK;
}

bool TScene::RemoveRootNode(ICioNode** node)
{
    return node && m_record->rootNodes.Remove(CioSmartPtr<ICioNode>(*node));
}

int TScene::GetRootNodeCount()
{
    return m_record->rootNodes.GetCount();
}

ICioNode* TScene::GetRootNode(int index)
{
    return m_record->rootNodes[index].Get();
}

// Each root is tested, then searched below, before the next root, so the first match in that order
// wins if an id occurs twice. A null id ends the loop at once and gives null.
ICioNode* TScene::FindNode(const char* id)
{
    for (int i = 0; id && i < m_record->rootNodes.GetCount(); ++i) {
        ICioNode* root = m_record->rootNodes[i].Get();
        const char* rootId = root->GetId();
        if (rootId && std::strcmp(rootId, id) == 0)
            return root;
        ICioNode* found = root->FindChild(id, true);
        if (found)
            return found;
    }
    return nullptr;
}
