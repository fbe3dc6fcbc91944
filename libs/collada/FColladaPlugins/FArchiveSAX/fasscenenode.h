#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDENode;
class FCDSceneNode;

// Reads a visual scene or node element: child nodes, transforms and the
// kit's node extras. A node stands on the target path as its sid, then its
// id. At its end the document values the kit keeps in the node extra
// (times, layers) and the node's visibility move out of it.
class OXACOLLADA_EXPORT FASSceneNode : public FASEntity {
public:
    FASSceneNode(FASImportDocument& importDocument, FCDSceneNode* node);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    // True when the extra node's value was taken and the node can go.
    bool TakeExtraValue(FCDENode* extraNode);

    FCDSceneNode* m_node;
};
