/*
 * Builds and searches a tree of named nodes with text and attributes. New children come from
 * AddChildNode, which gives them this node as parent and the same document; AddParameter builds on
 * it and fills in the content. Attribute names stay unique because AddAttribute looks for the name
 * before appending, while child names may repeat. Searches compare names exactly and cover direct
 * children, not deeper levels.
 */
#include "fcdenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDENode, FCDObject)

FCDENode::FCDENode(FCDocument* document, FCDENode* parent) : FCDObject(document), m_parent(parent) {}

// The length decides how much is taken, so the text needs no closing zero; repeated calls join
// their pieces in order.
void FCDENode::AppendContent(const char* text, size_t length)
{
    m_content.append(text, length);
    SetDirtyFlag();
}

void FCDENode::AddAttribute(const std::string& name, const std::string& value)
{
    SetDirtyFlag();
    for (FCDEAttribute& attribute : m_attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    m_attributes.push_back({name, value});
}

// The pointer aims into the attribute vector, so it must not be kept across an AddAttribute that
// appends.
const FCDEAttribute* FCDENode::FindAttribute(const std::string& name) const
{
    for (const FCDEAttribute& attribute : m_attributes)
        if (attribute.name == name)
            return &attribute;
    return nullptr;
}

// A missing attribute and one with an empty value read the same here; FindAttribute tells them
// apart.
std::string FCDENode::ReadAttribute(const std::string& name) const
{
    const FCDEAttribute* attribute = FindAttribute(name);
    return attribute != nullptr ? attribute->value : std::string();
}

FCDENode* FCDENode::AddChildNode(const std::string& name)
{
    FCDENode* child = m_children.add(new FCDENode(GetDocument(), this));
    child->m_name = name;
    SetDirtyFlag();
    return child;
}

FCDENode* FCDENode::FindChildNode(const std::string& name) const
{
    for (FCDENode* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

// Matches keep the order of the child list, and the result is empty when there are none.
std::vector<FCDENode*> FCDENode::FindChildrenNodes(const std::string& name) const
{
    std::vector<FCDENode*> found;
    for (FCDENode* child : m_children)
        if (child->m_name == name)
            found.push_back(child);
    return found;
}

FCDENode* FCDENode::AddParameter(const std::string& name, const std::string& value)
{
    FCDENode* child = AddChildNode(name);
    child->m_content = value;
    return child;
}
