#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fcdeattribute.h"
#include "fcdobject.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

// A node of an extra tree: any XML element below an extra technique, with
// its attributes in order, its text and its child nodes.
class FCOLLADA_EXPORT FCDENode : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDENode)
public:
    FCDENode(FCDocument* document, FCDENode* parent);

    FCDENode* GetParent() const { return m_parent; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { SetField(m_name, name); }
    const std::string& GetContent() const { return m_content; }
    void SetContent(const std::string& content) { SetField(m_content, content); }
    void AppendContent(const char* text, size_t length);

    size_t GetAttributeCount() const { return m_attributes.size(); }
    const FCDEAttribute& GetAttribute(size_t index) const { return m_attributes[index]; }
    // Sets the value of the attribute of that name, appending it when new.
    void AddAttribute(const std::string& name, const std::string& value);
    const FCDEAttribute* FindAttribute(const std::string& name) const;
    // The attribute's value, or the empty text.
    std::string ReadAttribute(const std::string& name) const;

    size_t GetChildNodeCount() const { return m_children.size(); }
    FCDENode* GetChildNode(size_t index) const { return m_children.at(index); }
    FCDENode* AddChildNode(const std::string& name);
    // The first child of that name, or null.
    FCDENode* FindChildNode(const std::string& name) const;
    std::vector<FCDENode*> FindChildrenNodes(const std::string& name) const;
    // A child holding the value as its content.
    FCDENode* AddParameter(const std::string& name, const std::string& value);
    void ReleaseChildNodes() { m_children.clear(); }

    // The node's value as an animatable float, so animation channels can target it.
    FCDParameterAnimatableFloat& GetAnimated() { return m_animated; }

private:
    FCDENode* m_parent;
    std::string m_name;
    std::string m_content;
    std::vector<FCDEAttribute> m_attributes;
    FUObjectContainer<FCDENode> m_children;
    FCDParameterAnimatableFloat m_animated{this};
};
