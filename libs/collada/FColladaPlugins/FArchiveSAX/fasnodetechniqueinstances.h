#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDSceneNode;

// Reads the instances a node keeps in its kit technique: force fields and
// emitters, which COLLADA has no instance element for.
class OXACOLLADA_EXPORT FASNodeTechniqueInstances : public FASDocObject {
public:
    FASNodeTechniqueInstances(FASImportDocument& importDocument, FCDSceneNode* node);

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDSceneNode* m_node;
};
