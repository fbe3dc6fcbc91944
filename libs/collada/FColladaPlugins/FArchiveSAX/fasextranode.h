#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDENode;

// Keeps any XML element below an extra technique as a node: attributes in
// order, text joined, children as child nodes. A node with an id or sid is
// a target of animation channels.
class OXACOLLADA_EXPORT FASExtraNode : public FASDocObject {
public:
    FASExtraNode(FASImportDocument& importDocument, FCDENode* node) : FASDocObject(importDocument), m_node(node) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool CharacterData(const char* text, int length) override;
    bool EndElement() override;

private:
    FCDENode* m_node;
    // The path entries pushed, true for a sid, popped in reverse order.
    std::vector<bool> m_pushedSids;
};
