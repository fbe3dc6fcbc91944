/*
 * Turns an extra's tree of types, techniques and nodes into nested XML elements, each level
 * handing its children to the next. Elements marked transient are dropped on the way down. Nodes
 * also keep the document's id and sid path up to date as they open and close, so an animated value
 * is registered while the path to its own element is in place.
 */
#include "faswextra.h"

#include "fasexportdocument.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"

void FASWExtra::Write()
{
    if (!m_extra->HasContent() || m_extra->IsTransient())
        return;
    if (!m_techniquesOnly) {
        for (size_t i = 0; i < m_extra->GetTypeCount(); ++i)
            WriteExtraType(m_extra->GetType(i));
        return;
    }
    if (FCDEType* type = m_extra->FindType(std::string())) {
        for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
            WriteExtraTechnique(type->GetTechnique(i));
    }
}

namespace {

// Techniques left out of this save (marked transient) do not count.
size_t writtenTechniqueCount(FCDEType* type)
{
    size_t count = 0;
    for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
        count += type->GetTechnique(i)->IsTransient() ? 0 : 1;
    return count;
}

} // namespace

// A named type that has no techniques at all is still written, as an empty element that keeps the
// name.
void FASWExtra::WriteExtraType(FCDEType* type)
{
    // A type whose techniques are all left out goes with them: an extra holds at least one technique.
    if (writtenTechniqueCount(type) == 0 && (type->GetName().empty() || type->GetTechniqueCount() > 0))
        return;
    OpenElement("extra");
    if (!type->GetName().empty())
        AddAttribute("type", type->GetName());
    for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
        WriteExtraTechnique(type->GetTechnique(i));
    CloseElement();
}

void FASWExtra::WriteExtraTechnique(FCDETechnique* technique)
{
    if (technique->IsTransient())
        return;
    OpenTechnique(technique->GetProfile().c_str());
    for (size_t i = 0; i < technique->GetChildNodeCount(); ++i)
        WriteExtraNode(technique->GetChildNode(i));
    CloseElement();
}

// Recurses depth first. Text takes precedence: a node with content writes that and does not
// descend into its children.
void FASWExtra::WriteExtraNode(FCDENode* node)
{
    FASExportDocument& document = GetExportDocument();
    OpenElement(node->GetName().c_str());
    // The path entries pushed here, popped in reverse order at the end.
    std::vector<bool> pushedSids;
    for (size_t i = 0; i < node->GetAttributeCount(); ++i) {
        const FCDEAttribute& attribute = node->GetAttribute(i);
        AddAttribute(attribute.name.c_str(), attribute.value);
        if (attribute.name == "id") {
            document.PushId(attribute.value);
            pushedSids.push_back(false);
        } else if (attribute.name == "sid") {
            document.PushSid(attribute.value);
            pushedSids.push_back(true);
        }
    }
    FCDParameterAnimatableFloat& value = node->GetAnimated();
    // An animated value needs a path entry to be targeted by, so a node with neither id nor sid
    // gets its own name as sid.
    if (value.IsAnimated() && pushedSids.empty()) {
        AddAttribute("sid", node->GetName());
        document.PushSid(node->GetName());
        pushedSids.push_back(true);
    }
    if (!node->GetContent().empty()) {
        // Must run before the pops below, while this node's entries are still on the path.
        document.RegisterAnimated(&value);
        AddText(node->GetContent());
    } else {
        for (size_t i = 0; i < node->GetChildNodeCount(); ++i)
            WriteExtraNode(node->GetChildNode(i));
    }
    CloseElement();
    for (auto sid = pushedSids.rbegin(); sid != pushedSids.rend(); ++sid) {
        if (*sid)
            document.PopSid();
        else
            document.PopId();
    }
}
