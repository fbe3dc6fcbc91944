#pragma once

#include "icio.h"
#include "textratreeobject.h"

#include <memory>

// One Poser IK chain of a skin: a label, an active flag, a goal node and
// weighted link nodes, written as a `poser_ik_chain` element in the skin's
// extra data. A chain read from a file keeps its node ids until Resolve.
class TPoserIKChain
    : public TExtraTreeObject<ICioPoserIKChain, CioQueryTable::Class::PoserIKChain, ICioPoserIKChain, ICioDom, ICioExtra> {
public:
    // owner: not counted; null for a chain read from a file until SetOwner.
    explicit TPoserIKChain(ICioSkin* owner);
    ~TPoserIKChain() override;

    // Chains never compare equal, not even to themselves.
    bool IsEqual(ICioDom* other) override;
    // Finds the goal and links by the ids read; each id is resolved once, so
    // a second run changes nothing.
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    ICioSkin* GetOwner() override;
    void SetOwner(ICioSkin* owner) override;
    bool IsActive() override;
    unsigned long SetActive(bool active) override;
    const char* GetLabel() override;
    unsigned long SetLabel(const char* label) override;
    int GetLinkCount() override;
    ICioNode* GetLink(int index) override;
    unsigned long AddLink(ICioNode* node, float weight) override;
    unsigned long RemoveLink(int index) override;
    unsigned long ClearLinks() override;
    float GetWeight(int index) override;
    unsigned long SetWeight(int index, float weight) override;
    ICioNode* GetGoal() override;
    // A goal with a Poser rig becomes that rig's IK target.
    unsigned long SetGoal(ICioNode* goal) override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
