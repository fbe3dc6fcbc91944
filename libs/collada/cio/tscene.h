#pragma once

#include "fcdscenenode.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

// One visual scene of a document, with its root nodes in order.
class TScene : public TDocumentEntity<ICioScene, FCDSceneNode, CioQueryTable::Class::Scene, ICioScene, ICioDom> {
public:
    TScene(const char* id, ICioDocument* document);
    ~TScene() override;

    // Lets go of the root nodes and the references that tie their subtrees
    // to each other and to this scene; for a document that closes.
    void ReleaseNodes();

    bool IsEqual(ICioDom* other) override;
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;

    unsigned long CreateNode(const char* id, ICioNode** out) override;
    bool RemoveRootNode(ICioNode** node) override;
    int GetRootNodeCount() override;
    ICioNode* GetRootNode(int index) override;
    ICioNode* FindNode(const char* id) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
