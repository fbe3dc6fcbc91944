/*
 * Copies an XML subtree into nodes, one handler per element. Ids and sids extend the import
 * document's target path while the element is open, so the path is right when the node's value is
 * registered, and EndElement takes them off again.
 */
#include "fasextranode.h"

#include <cstring>

#include "fasimportdocument.h"
#include "fcdenode.h"

bool FASExtraNode::BeginElement(const char*, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    for (const char** attribute = attributes; attribute != nullptr && *attribute != nullptr; attribute += 2) {
        m_node->AddAttribute(attribute[0], attribute[1]);
        // Pushed in attribute order and recorded: sid then id gives {true, false}, so the end pops
        // the id first.
        if (std::strcmp(attribute[0], "sid") == 0) {
            document.PushSid(attribute[1]);
            m_pushedSids.push_back(true);
        } else if (std::strcmp(attribute[0], "id") == 0) {
            document.PushId(attribute[1]);
            m_pushedSids.push_back(false);
        }
    }
    return true;
}

bool FASExtraNode::ChildElement(const char* name, const char**)
{
    PushChild(new FASExtraNode(GetImportDocument(), m_node->AddChildNode(name)));
    return true;
}

bool FASExtraNode::CharacterData(const char* text, int length)
{
    // Must be read before the append, which makes the content non-empty.
    const bool first = m_node->GetContent().empty();
    m_node->AppendContent(text, size_t(length));
    // Once per node, however many chunks its text comes in.
    if (first && !m_pushedSids.empty())
        GetImportDocument().RegisterAnimated(&m_node->GetAnimated());
    return true;
}

bool FASExtraNode::EndElement()
{
    // Pops exactly what this element pushed, leaving the parent's path for the next sibling.
    for (auto sid = m_pushedSids.rbegin(); sid != m_pushedSids.rend(); ++sid) {
        if (*sid)
            GetImportDocument().PopSid();
        else
            GetImportDocument().PopId();
    }
    return true;
}
