#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDSceneNode;
class FCDSceneNodeLOD;

// Reads a level-of-detail node's pixel range and bounding box from its kit
// technique; they are set on the node once the whole file is read.
class OXACOLLADA_EXPORT FASNodeTechniqueLODInfo : public FASPostProcessed<FASDocObject> {
public:
    FASNodeTechniqueLODInfo(FASImportDocument& importDocument, FCDSceneNode* node);

    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDSceneNodeLOD* m_node;
    float m_minPixels = -1.0f;
    float m_maxPixels = -1.0f;
    std::string m_boundingBox;
};
