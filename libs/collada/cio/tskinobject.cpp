/*
 * Stores a skin's welds and IK chains and moves them to and from the "welds" and "chains" elements
 * of its extra data. Welds exist in two forms: node pairs, which are counted and written, and the
 * id texts found by Read, which wait in a separate list. The skin takes those texts through
 * GetReadWelds, adds the node pairs it finds and then clears the texts. Chains are shared with the
 * skin as counted objects.
 */
#include "tskinobject.h"

#include "cioextratext.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "tposerikchain.h"

namespace {

// A node with id "hip" gives "#hip"; a null node or id gives "#" alone.
std::string skinNodeReference(ICioNode* node)
{
    const char* id = node ? node->GetId() : nullptr;
    return std::string("#") + (id ? id : "");
}

} // namespace

TSkinObject::TSkinObject() = default;

TSkinObject::~TSkinObject() = default;

void TSkinObject::Write(FCDENode* element)
{
    FCDENode* welds = element->AddChildNode("welds");
    // Just resolved pairs go out, so welds that were read must be resolved before they can be
    // written again.
    for (const auto& weld : m_welds) {
        FCDENode* joint = welds->AddChildNode("joint_weld");
        joint->AddAttribute("weld", skinNodeReference(weld.first));
        joint->AddAttribute("target", skinNodeReference(weld.second));
    }
    FCDENode* chains = element->AddChildNode("chains");
    for (int i = 0; i < m_chains.GetCount(); ++i)
        m_chains[i]->WriteExtra(chains);
}

void TSkinObject::Read(FCDENode* element)
{
    if (FCDENode* welds = element->FindChildNode("welds")) {
        for (std::size_t i = 0; i < welds->GetChildNodeCount(); ++i) {
            // The child's element name is not looked at; both attributes must be present and
            // non-empty for the pair to count.
            const FCDENode* weld = welds->GetChildNode(i);
            std::string bone = CioExtraText::Attribute(weld, "weld"), target = CioExtraText::Attribute(weld, "target");
            if (!bone.empty() && !target.empty())
                m_readWelds.emplace_back(std::move(bone), std::move(target));
        }
    }
    FCDENode* chains = element->FindChildNode("chains");
    // The chains read have no owner until the skin resolves them.
    for (std::size_t i = 0; chains && i < chains->GetChildNodeCount(); ++i) {
        CioSmartPtr<ICioPoserIKChain> chain(new TPoserIKChain(nullptr));
        // A chain that fails to read is dropped, and the ones after it are still read.
        if (chain && chain->ReadExtra(chains->GetChildNode(i)) == CIO_OK)
            m_chains.Add(chain);
    }
}

void TSkinObject::Write(FCDETechnique* technique)
{
    // The cast selects the overload for a plain node; without it this method would call itself
    // without end.
    if (technique)
        Write(static_cast<FCDENode*>(technique));
}

void TSkinObject::Read(FCDETechnique* technique)
{
    if (technique)
        Read(static_cast<FCDENode*>(technique));
}

TExtraObject* TSkinObject::Clone()
{
    return new TSkinObject;
}

void TSkinObject::AddWeld(ICioNode* bone, ICioNode* target)
{
    m_welds.emplace_back(bone, target);
}

// Welds that were read but not resolved yet are not included.
int TSkinObject::GetWeldCount() const
{
    return int(m_welds.size());
}

std::pair<ICioNode*, ICioNode*> TSkinObject::GetWeld(int index) const
{
    if (index < 0 || index >= GetWeldCount())
        return {nullptr, nullptr};
    return m_welds[std::size_t(index)];
}

const std::vector<std::pair<std::string, std::string>>& TSkinObject::GetReadWelds() const
{
    return m_readWelds;
}

void TSkinObject::ClearReadWelds()
{
    m_readWelds.clear();
}

void TSkinObject::AddChain(ICioPoserIKChain* chain)
{
    if (chain)
        m_chains.Add(chain);
}

int TSkinObject::GetChainCount() const
{
    return m_chains.GetCount();
}

// Takes the index as given; TSkin::GetIKChain checks the range before it calls.
ICioPoserIKChain* TSkinObject::GetChain(int index) const
{
    return m_chains[index].Get();
}
