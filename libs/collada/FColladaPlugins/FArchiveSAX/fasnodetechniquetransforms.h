#pragma once

#include <cstddef>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDSceneNode;

// Reads the transforms a node keeps in its kit technique (quaternion, aim
// and path constraints). Each one's "transform_insert" counts the node's
// transforms without the ones this technique added before it, so they go
// back to where they were.
class OXACOLLADA_EXPORT FASNodeTechniqueTransforms : public FASDocObject {
public:
    FASNodeTechniqueTransforms(FASImportDocument& importDocument, FCDSceneNode* node);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDSceneNode* m_node;
    size_t m_added = 0;
};
