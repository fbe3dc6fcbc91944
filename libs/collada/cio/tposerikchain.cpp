#include "tposerikchain.h"

#include "cioextratext.h"
#include "fcdenode.h"

#include <string>
#include <vector>

struct TPoserIKChain::Record {
    ICioSkin* owner = nullptr;
    CioSmartPtr<ICioNode> goal;
    std::string goalId;
    bool active = false;
    TArray<CioSmartPtr<ICioNode>> links{8};
    std::vector<std::string> linkIds;
    TArray<float> weights{8};
    std::string label;
};

namespace {

std::string chainNodeReference(ICioNode* node)
{
    const char* id = node ? node->GetId() : nullptr;
    return node ? std::string("#") + (id ? id : "") : std::string();
}

} // namespace

TPoserIKChain::TPoserIKChain(ICioSkin* owner) : m_record(new Record)
{
    m_record->owner = owner;
}

TPoserIKChain::~TPoserIKChain() = default;

bool TPoserIKChain::IsEqual(ICioDom*)
{
    return false;
}

unsigned long TPoserIKChain::Resolve()
{
    Record& r = *m_record;
    ICioDocument* document = GetDocument();
    if (!document)
        return CIO_E_FAILED;
    if (!r.goalId.empty()) {
        r.goal = document->FindNode(CioExtraText::WithoutHash(r.goalId).c_str());
        r.goalId.clear();
    }
    // Each id read gives one link (null when unknown) and is then forgotten,
    // so that a second run adds nothing.
    for (const std::string& id : r.linkIds)
        r.links.Add(id.empty() ? nullptr : document->FindNode(CioExtraText::WithoutHash(id).c_str()));
    r.linkIds.clear();
    return CIO_OK;
}

ICioDocument* TPoserIKChain::GetDocument()
{
    return m_record->owner ? m_record->owner->GetDocument() : nullptr;
}

unsigned long TPoserIKChain::WriteExtra(FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    Record& r = *m_record;
    FCDENode* chain = parent->AddChildNode("poser_ik_chain");
    chain->AddAttribute("label", r.label);
    chain->AddAttribute("active", CioExtraText::FromBool(r.active));
    chain->AddAttribute("goal", chainNodeReference(r.goal));
    for (int i = 0; i < r.links.GetCount(); ++i) {
        if (!r.links[i])
            continue;
        FCDENode* link = chain->AddChildNode("poser_ik_link");
        link->AddAttribute("target", chainNodeReference(r.links[i]));
        link->AddAttribute("weight", CioExtraText::FromDouble(r.weights[i]));
    }
    return CIO_OK;
}

unsigned long TPoserIKChain::ReadExtra(FCDENode* node)
{
    if (!node)
        return CIO_E_NULL_POINTER;
    if (!CioExtraText::SameIgnoringCase(node->GetName(), "poser_ik_chain"))
        return CIO_E_FAILED;
    Record& r = *m_record;
    r.label = CioExtraText::Attribute(node, "label");
    r.active = CioExtraText::BoolAttribute(node, "active");
    r.goalId = CioExtraText::Attribute(node, "goal");
    for (std::size_t i = 0; i < node->GetChildNodeCount(); ++i) {
        const FCDENode* link = node->GetChildNode(i);
        if (!CioExtraText::SameIgnoringCase(link->GetName(), "poser_ik_link"))
            continue;
        r.linkIds.push_back(CioExtraText::Attribute(link, "target"));
        r.weights.Add(float(CioExtraText::DoubleAttribute(link, "weight")));
    }
    return CIO_OK;
}

ICioSkin* TPoserIKChain::GetOwner()
{
    return m_record->owner;
}

void TPoserIKChain::SetOwner(ICioSkin* owner)
{
    m_record->owner = owner;
}

bool TPoserIKChain::IsActive()
{
    return m_record->active;
}

unsigned long TPoserIKChain::SetActive(bool active)
{
    m_record->active = active;
    return CIO_OK;
}

const char* TPoserIKChain::GetLabel()
{
    return m_record->label.c_str();
}

unsigned long TPoserIKChain::SetLabel(const char* label)
{
    if (!label)
        return CIO_E_NULL_POINTER;
    m_record->label = label;
    return CIO_OK;
}

int TPoserIKChain::GetLinkCount()
{
    return m_record->links.GetCount();
}

ICioNode* TPoserIKChain::GetLink(int index)
{
    return m_record->links[index].Get();
}

unsigned long TPoserIKChain::AddLink(ICioNode* node, float weight)
{
    if (!node)
        return CIO_E_NULL_POINTER;
    m_record->links.Add(node);
    m_record->weights.Add(weight);
    return CIO_OK;
}

unsigned long TPoserIKChain::RemoveLink(int index)
{
    Record& r = *m_record;
    if (index < 0 || index >= r.links.GetCount())
        return CIO_E_NULL_POINTER;
    r.links.RemoveRange(index, 1);
    if (index < r.weights.GetCount())
        r.weights.RemoveRange(index, 1);
    return CIO_OK;
}

unsigned long TPoserIKChain::ClearLinks()
{
    m_record->links.Clear();
    m_record->weights.Clear();
    return CIO_OK;
}

float TPoserIKChain::GetWeight(int index)
{
    return m_record->weights[index];
}

unsigned long TPoserIKChain::SetWeight(int index, float weight)
{
    if (index < 0 || index >= m_record->weights.GetCount())
        return CIO_E_NULL_POINTER;
    m_record->weights.GetData()[index] = weight;
    return CIO_OK;
}

ICioNode* TPoserIKChain::GetGoal()
{
    return m_record->goal.Get();
}

unsigned long TPoserIKChain::SetGoal(ICioNode* goal)
{
    m_record->goal = goal;
    if (ICioPoserRig* rig = goal ? goal->GetPoserRig() : nullptr)
        rig->SetIkTarget(true);
    return CIO_OK;
}
