#pragma once

#include <vector>

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDETechnique;
class FCDSceneNode;
class FCDTransform;

// Writes a visual scene (a library entry) or a node inside one, with its
// transforms and child nodes. What COLLADA has no element for (quaternion,
// aim and path transforms, level-of-detail values, visibility, the
// document's layers and times) travels in the kit's extras; values added to
// the entity's own extra are temporary nodes, so a save leaves the document
// as it was.
class OXACOLLADA_EXPORT FASWSceneNode : public FASWEntity {
public:
    FASWSceneNode(FASExportDocument& exportDocument, FCDSceneNode* node, bool childNode);

    void Write() override;

private:
    void WriteNodeAttributes();
    void WriteSharedChildren();
    void WriteLODInfo();
    void WriteKeptTransforms(const std::vector<FCDTransform*>& kept);
    void WriteKeptInstances();
    void AddDocumentValues();
    FCDETechnique* GetDefaultTechnique(const char* profile);

    FCDSceneNode* m_node;
    bool m_childNode;
};
